#include "drawing/tools/fills.hpp"

#include "core/state/drawing_modes.hpp"
#include "core/ui/input.hpp"
#include "core/view/picture_access.hpp"
#include "core/view/screen_update.hpp"
#include "drawing/flood_fill.hpp"
#include "drawing/pages.hpp"
#include "drawing/tools/stroke.hpp"
#include "drawing/whole_picture.hpp"

namespace {

// All over the picture, in view or not. Of the drawing modes, only the stencil has a say.
void Remplacer(u8 colour)
{
    if (!Dans_l_image(Pinceau_X, Pinceau_Y))
        return;
    const u8 old = Lit_pixel_dans_ecran_courant(Pinceau_X, Pinceau_Y);
    if (old == colour || (Stencil_Mode && Stencil[old] != 0))
        return;
    Remplacer_une_couleur(old, colour);
    Afficher_ecran();
}

} // namespace

void Fill_12_0()
{
    Remplir(Commencer_trace());
    const Curseur_masque hidden;
    Attendre_fin_de_click();
}

void Remplacer_12_0()
{
    Backup();
    Remplacer(Couleur_du_clic(Mouse_K));
    Attendre_fin_de_click();
}
