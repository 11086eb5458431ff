/*
 * Lets the user set the quick-shade step and end mode in a small window. Both values are edited as
 * local copies by the handler given to Dialoguer. The globals are written only after OK, so Cancel
 * has nothing to put back.
 */
#include "commands/modes/quick_shade_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "commands/modes/shade_options.hpp"
#include "core/state/drawing_modes.hpp"

namespace {

// The values follow the order in which Disposer defines the controls; a control added or moved
// there has to be added or moved here too.
enum : int { OK = 1, ANNULER, MODE, PAS };
constexpr Point LIBELLE_DU_MODE = {83, 21};

// Returns the step's field.
const Fiche_bouton_special& Disposer()
{
    Ouvrir_fenetre(142, 56, "Quick-shade");
    Definir_OK({76, 36, 60, 14});
    Definir_Annuler({6, 36, 60, 14});
    Fenetre_Definir_bouton_normal({76, 18, 60, 14}, "", SANS_SOULIGNE, SDLK_TAB);
    return Definir_champ_etiquete(5, "Step", {40, 19}, 3, Quick_shade_Step);
}

} // namespace

void Bouton_Quick_shade_Menu()
{
    u8 step = Quick_shade_Step;
    u8 mode = Quick_shade_Loop;
    const Fiche_bouton_special& step_field = Disposer();
    Afficher_mode_du_shade(LIBELLE_DU_MODE.X, LIBELLE_DU_MODE.Y, mode);

    const auto serve = [&](int control) {
        if (control == MODE) {
            mode = Mode_de_shade_suivant(mode);
            Afficher_mode_du_shade(LIBELLE_DU_MODE.X, LIBELLE_DU_MODE.Y, mode);
        } else if (control == PAS) {
            step = Saisir_nombre(step_field, step, BORNES_DU_PAS);
        }
    };
    if (Dialoguer({BOUTON_EFFETS, "QUICK SHADE"}, {OK, ANNULER}, serve)) {
        Quick_shade_Step = step;
        Quick_shade_Loop = mode;
        Activer_l_effet(Quick_shade_Mode);
    }
}
