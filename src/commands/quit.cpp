#include "commands/quit.hpp"

#include "commands/dialog.hpp"
#include "commands/pages/spare_page.hpp"
#include "common/paths.hpp"
#include "core/state/picture.hpp"
#include "core/ui/cursor_shape.hpp"
#include "core/ui/input.hpp"
#include "core/ui/message_boxes.hpp"
#include "picture_files/load_save.hpp"

namespace {

enum : int { RESTER = 1, SAUVER, ABANDONNER };

int Poser_la_question()
{
    Ouvrir_fenetre(160, 84, "Quit ?");
    Fenetre_Definir_bouton_normal({20, 20, 120, 14}, "Stay", SANS_SOULIGNE, SDLK_ESCAPE);
    Fenetre_Definir_bouton_normal({20, 40, 120, 14}, "Save & quit", 1, SDLK_s);
    Fenetre_Definir_bouton_normal({20, 60, 120, 14}, "Discard (Quit)", 1, SDLK_d);
    const int answer = Faire_choisir({BOUTON_QUIT});
    Attendre_fin_de_click();
    return answer;
}

void Sauver_avant_de_quitter()
{
    Resoudre_le_nom_du_fichier(L_IMAGE);
    if (Fichier_existe(Nom_fichier_complet()) && !Demande_de_confirmation("Erase old file ?"))
        return;
    const Curseur_provisoire busy(FORME_CURSEUR_ATTENTE);
    Sauver_image(L_IMAGE);
}

// Whether the current picture may be let go.
bool Bouton_Quitter_Routine_locale()
{
    if (!Principal_Image_modifiee)
        return true;
    const int answer = Poser_la_question();
    if (answer == SAUVER)
        Sauver_avant_de_quitter();
    // A save in a palette format, or in one that cuts the picture, succeeds too but leaves it
    // unsaved.
    return answer == ABANDONNER || !Principal_Image_modifiee;
}

} // namespace

void Bouton_Quit()
{
    Sortir_du_programme = Bouton_Quitter_Routine_locale();
    if (Sortir_du_programme && Brouillon_Image_modifiee) {
        Bouton_Page();
        Sortir_du_programme = Bouton_Quitter_Routine_locale();
    }
    Desenclencher_bouton(BOUTON_QUIT);
}
