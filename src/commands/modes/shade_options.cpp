/*
 * Prints the end mode's name and steps through the modes in the order of one table, going from the
 * last back to the first.
 */
#include "commands/modes/shade_options.hpp"

#include "common/numbers.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/window_drawing.hpp"

namespace {

constexpr std::array NOMS_DES_MODES = {"Normal", " Loop ", "No sat"};

} // namespace

void Afficher_mode_du_shade(int x, int y, u8 mode)
{
    const Curseur_masque hidden;
    // A mode above MODE_SHADE_NO_SAT is shown as that one, which bounds the index.
    Print_dans_fenetre(x, y, NOMS_DES_MODES[Min(mode, MODE_SHADE_NO_SAT)]);
}

u8 Mode_de_shade_suivant(u8 mode)
{
    return (mode + 1) % NOMS_DES_MODES.size();
}
