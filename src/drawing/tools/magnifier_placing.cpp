/*
 * Switches the magnifier on over an area given in screen coordinates, taken either around the
 * mouse or from the cursor's frame, and redraws the views.
 */
#include "drawing/tools/magnifier_placing.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/errors.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/view.hpp"
#include "core/ui/input.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/cursor_figures.hpp"
#include "drawing/tools/operation_stack.hpp"

namespace {

void Ouvrir_la_loupe(Rectangle screen_area)
{
    const Curseur_masque hidden;
    Loupe_Mode = true;
    Loupe_Decalage_X = Principal_Decalage_X + screen_area.X;
    Loupe_Decalage_Y = Principal_Decalage_Y + screen_area.Y;
    Recadrer_les_vues();
    Afficher_ecran();
}

} // namespace

void Ouvrir_la_loupe_sous_souris()
{
    Ouvrir_la_loupe(Zone_de_loupe_sous_souris());
}

void Loupe_12_0()
{
    Ouvrir_la_loupe(Zone_de_loupe_encadree());
    // Without this wait the resumed tool, starting with an empty stack, would take the same press
    // as the beginning of a stroke.
    Attendre_fin_de_click();
    Reprendre_l_operation_interrompue();
    Diagnostic("OP", 0);
}
