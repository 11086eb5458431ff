#include "drawing/pixel_pipeline.hpp"

#include "core/screen/drivers.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/effects.hpp"
#include "drawing/sieve.hpp"

namespace {

// Beyond a smaller spare page the mask protects nothing.
bool Est_masque(int x, int y)
{
    return x < Brouillon_Largeur_image && y < Brouillon_Hauteur_image &&
           Mask[Lit_pixel_dans_ecran_brouillon(x, y)] != 0;
}

} // namespace

void Afficher_pixel(int x, int y, u8 colour)
{
    if (!Dans_l_image(x, y) || (Trame_Mode && !Effet_Trame(x, y)) ||
        (Stencil_Mode && Stencil[Lit_pixel_dans_ecran_courant(x, y)] != 0) ||
        (Mask_Mode && Est_masque(x, y)))
        return;
    const u8 result = Fonction_effet == Aucun_effet ? colour : Fonction_effet(x, y, colour);
    Pixel_dans_ecran_courant(x, y, result);
    Pixel_Preview(x, y, result);
}
