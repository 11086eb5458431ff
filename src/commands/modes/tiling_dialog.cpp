/*
 * Edits the tiling offsets in a local point and stores them, before the mode goes on, only if OK
 * is chosen.
 */
#include "commands/modes/tiling_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "core/state/brush.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/text_entry.hpp"

namespace {

// Numbered in the order in which the window defines its controls.
enum : int { ANNULER = 1, OK, DECALAGE_X, DECALAGE_Y };

} // namespace

void Bouton_Tiling_Menu()
{
    Point offset = {Tiling_Decalage_X, Tiling_Decalage_Y};
    Ouvrir_fenetre(138, 79, "Tiling");
    Definir_Annuler({13, 55, 51, 14});
    Definir_OK({74, 55, 51, 14});
    const auto& x_field = Definir_champ_etiquete(12, "Offset X:", {91, 21}, 4, offset.X);
    const auto& y_field = Definir_champ_etiquete(12, "Offset Y:", {91, 35}, 4, offset.Y);

    const bool accepted = Dialoguer({BOUTON_EFFETS, "TILING"}, {OK, ANNULER}, [&](int control) {
        // An offset stays below the brush's size: with a brush 16 pixels wide, X runs from 0 to
        // 15.
        if (control == DECALAGE_X)
            offset.X = Saisir_nombre(x_field, offset.X, {0, Brosse_Largeur - 1});
        else if (control == DECALAGE_Y)
            offset.Y = Saisir_nombre(y_field, offset.Y, {0, Brosse_Hauteur - 1});
    });
    if (accepted) {
        Tiling_Decalage_X = offset.X;
        Tiling_Decalage_Y = offset.Y;
        Activer_l_effet(Tiling_Mode);
    }
}
