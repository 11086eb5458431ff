/*
 * Filters each pixel through the sieve, stencil, mask and effect before it reaches the picture and
 * the preview. Afficher_plage skips that work for a whole row when Sans_modes finds no mode on.
 */
#include "drawing/pixel_pipeline.hpp"

#include "core/screen/drivers.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/effects.hpp"
#include "drawing/sieve.hpp"

#include <algorithm>

namespace {

// Beyond a smaller spare page the mask protects nothing.
bool Est_masque(int x, int y)
{
    return x < Brouillon_Largeur_image && y < Brouillon_Hauteur_image &&
           Mask[Lit_pixel_dans_ecran_brouillon(x, y)] != 0;
}

// Whether every pixel of the picture would take the colour it is given.
bool Sans_modes()
{
    // Must name every mode that Afficher_pixel tests; one left out would be ignored by
    // Afficher_plage.
    return !Trame_Mode && !Stencil_Mode && !Mask_Mode && Fonction_effet == Aucun_effet;
}

} // namespace

void Afficher_pixel(int x, int y, u8 colour)
{
    // The bounds come first because the later tests read pixels at this point. The stencil looks
    // at the colour already there, not the new one.
    if (!Dans_l_image(x, y) || (Trame_Mode && !Effet_Trame(x, y)) ||
        (Stencil_Mode && Stencil[Lit_pixel_dans_ecran_courant(x, y)] != 0) ||
        (Mask_Mode && Est_masque(x, y)))
        return;
    const u8 result = Fonction_effet == Aucun_effet ? colour : Fonction_effet(x, y, colour);
    Pixel_dans_ecran_courant(x, y, result);
    Pixel_Preview(x, y, result);
}

void Afficher_plage(int x, int y, int width, u8 colour)
{
    if (!Sans_modes()) {
        for (int i = 0; i < width; ++i)
            Afficher_pixel(x + i, y, colour);
        return;
    }
    // A row of 10 from x = -3 becomes left 0 and end 7, so 7 pixels are written.
    const int left = Max(x, 0);
    const int end = Min(x + width, Principal_Largeur_image);
    if (left >= end || !Est_un_indice(y, Principal_Hauteur_image))
        return;
    const Cible_de_pixels picture = {Principal_Ecran, Principal_Largeur_image};
    std::fill_n(picture.Ligne(y) + left, end - left, colour);
    Plage_Preview(left, y, end - left, colour);
}
