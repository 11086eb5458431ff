#include "commands/modes/transparency_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/text.hpp"
#include "core/ui/text_entry.hpp"
#include "drawing/effects.hpp"

namespace {

enum : int { OPACITE = 1, INTERPOLER, ADDITIONNER, SOUSTRAIRE, ANNULER, OK };

void Bouton_Colorize_Afficher_la_selection(int mode)
{
    constexpr std::array rows = {37, 57, 74};
    const Curseur_masque hidden;
    for (const int y : rows) {
        const bool chosen = y == rows[mode];
        Print_dans_fenetre(4, y, std::string{chosen ? GLYPHE_SUITE_A_DROITE : ' '});
        Print_dans_fenetre(129, y, std::string{chosen ? GLYPHE_SUITE_A_GAUCHE : ' '});
    }
}

// Returns the field of the opacity.
const Fiche_bouton_special& Disposer()
{
    Ouvrir_fenetre(140, 118, "Transparency");
    Print_dans_fenetre(16, 23, "Opacity:", CM_Fonce);
    Print_dans_fenetre(117, 23, "%", CM_Fonce);
    const Fiche_bouton_special& field = Definir_champ_numerique(87, 21, 3, Colorize_Opacite);
    Fenetre_Definir_bouton_normal({16, 34, 108, 14}, "Interpolate", 1, SDLK_i);
    Fenetre_Afficher_cadre({12, 18, 116, 34});
    Fenetre_Definir_bouton_normal({16, 54, 108, 14}, "Additive", 2, SDLK_d);
    Fenetre_Definir_bouton_normal({16, 71, 108, 14}, "Subtractive", 1, SDLK_s);
    Fenetre_Definir_bouton_normal({16, 94, 51, 14}, "Cancel", SANS_SOULIGNE, SDLK_ESCAPE);
    Fenetre_Definir_bouton_normal({73, 94, 51, 14}, "OK", SANS_SOULIGNE, SDLK_RETURN);
    Bouton_Colorize_Afficher_la_selection(Colorize_Mode_en_cours);
    Presenter_fenetre();
    return field;
}

} // namespace

void Bouton_Colorize_Menu()
{
    int opacity = Colorize_Opacite;
    int mode = Colorize_Mode_en_cours;
    const Fiche_bouton_special& field = Disposer();

    int control = AUCUN_CONTROLE;
    while (control != OK && control != ANNULER) {
        control = Attendre_controle({BOUTON_EFFETS, "TRANSPARENCY"});
        if (control == OPACITE) {
            opacity = Saisir_nombre(field, opacity, {0, 100});
        } else if (control <= SOUSTRAIRE) {
            mode = control - INTERPOLER;
            Bouton_Colorize_Afficher_la_selection(mode);
        }
    }
    Fermer_fenetre();

    if (control == OK) {
        Colorize_Opacite = opacity;
        Colorize_Mode_en_cours = mode;
        Calculer_les_tables_de_Colorize();
        Activer_l_effet(Colorize_Mode);
    }
}
