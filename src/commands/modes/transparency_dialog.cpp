/*
 * Edits the opacity and the way of mixing in local copies, and stores both only when OK closes the
 * window. Disposer builds the window and hands back the opacity field; the handler then reads a
 * number through that field or marks the button of the chosen mode. After OK the tables are
 * computed before the effect is switched on.
 */
#include "commands/modes/transparency_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/text_entry.hpp"
#include "drawing/effects.hpp"

namespace {

// The three modes stand together and in mode order, so that subtracting INTERPOLER gives the mode:
// SOUSTRAIRE, 4, stands for mode 2.
enum : int { OPACITE = 1, INTERPOLER, ADDITIONNER, SOUSTRAIRE, ANNULER, OK };

// In the order of the transparency modes, from INTERPOLER on.
constexpr std::array<Rectangle, 3> BOUTONS_DES_MODES = {
    {{16, 34, 108, 14}, {16, 54, 108, 14}, {16, 71, 108, 14}}};

void Bouton_Colorize_Afficher_la_selection(int mode)
{
    Marquer_le_choix(BOUTONS_DES_MODES, mode, 4);
}

// Returns the field of the opacity.
const Fiche_bouton_special& Disposer()
{
    Ouvrir_fenetre(140, 118, "Transparency");
    Print_dans_fenetre(117, 23, "%", CM_Fonce);
    const auto& field = Definir_champ_etiquete(16, "Opacity:", {87, 21}, 3, Colorize_Opacite);
    Fenetre_Definir_bouton_normal(BOUTONS_DES_MODES[COLORIZE_INTERPOLE], "Interpolate", 1, SDLK_i);
    Fenetre_Afficher_cadre({12, 18, 116, 34});
    Fenetre_Definir_bouton_normal(BOUTONS_DES_MODES[COLORIZE_ADDITIF], "Additive", 2, SDLK_d);
    Fenetre_Definir_bouton_normal(BOUTONS_DES_MODES[COLORIZE_SOUSTRACTIF], "Subtractive", 1,
                                  SDLK_s);
    Definir_Annuler({16, 94, 51, 14});
    Definir_OK({73, 94, 51, 14});
    Bouton_Colorize_Afficher_la_selection(Colorize_Mode_en_cours);
    return field;
}

} // namespace

void Bouton_Colorize_Menu()
{
    int opacity = Colorize_Opacite;
    int mode = Colorize_Mode_en_cours;
    const Fiche_bouton_special& field = Disposer();

    const auto serve = [&](int control) {
        if (control == OPACITE) {
            opacity = Saisir_nombre(field, opacity, {0, 100});
        } else if (control >= INTERPOLER) {
            mode = control - INTERPOLER;
            Bouton_Colorize_Afficher_la_selection(mode);
        }
    };
    if (Dialoguer({BOUTON_EFFETS, "TRANSPARENCY"}, {OK, ANNULER}, serve)) {
        Colorize_Opacite = opacity;
        Colorize_Mode_en_cours = mode;
        // Takes no arguments, so the new opacity and mode must be stored first for the tables to
        // reflect them.
        Calculer_les_tables_de_Colorize();
        Activer_l_effet(Colorize_Mode);
    }
}
