#include "commands/quit.hpp"

#include "commands/dialog.hpp"
#include "commands/files/save_commands.hpp"
#include "commands/pages/spare_page.hpp"
#include "core/screen/errors.hpp"
#include "core/state/picture.hpp"
#include "core/ui/input.hpp"
#include "drawing/page_files.hpp"

#include <utility>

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

// Whether the file now holds all of the picture. A file that was written but does not, in a
// palette format or one that cuts the picture, is a failure like any other.
bool Sauver_avant_de_quitter()
{
    if (Sauver_l_image_sous_son_nom(SANS_COPIE) && Principal_Image_modifiee())
        Erreur_fonction(ERREUR_NON_FATALE);
    return !Principal_Image_modifiee();
}

// Asks about each page that no file holds, until the user stays or every page may go. A save of
// one page may take the file of the other, which is then asked about again.
bool Laisser_partir_les_pages()
{
    bool current_dropped = false;
    bool other_dropped = false;
    for (;;) {
        if (!Se_quitte_sans_demander(PAGE_DE_DEVANT) && !current_dropped) {
            const int answer = Poser_la_question();
            if (answer == RESTER || (answer == SAUVER && !Sauver_avant_de_quitter()))
                return false;
            current_dropped = answer == ABANDONNER;
        }
        if (Se_quitte_sans_demander(PAGE_DE_DERRIERE) || other_dropped)
            return true;
        Bouton_Page();
        std::swap(current_dropped, other_dropped);
    }
}

} // namespace

bool Se_quitte_sans_demander(Page_de_l_ecran page)
{
    return !(page == PAGE_DE_DEVANT ? Principal_Image_modifiee() : Brouillon_Image_modifiee());
}

void Bouton_Quit()
{
    Sortir_du_programme = Laisser_partir_les_pages();
    Desenclencher_bouton(BOUTON_QUIT);
}
