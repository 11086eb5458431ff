// Single pixels of the pictures and the brush.
#pragma once

#include "common/geometry.hpp"
#include "common/numbers.hpp"
#include "core/state/brush.hpp"
#include "core/state/picture.hpp"

// These take a position inside their buffer, and do not check it.

inline u8 Lit_pixel_dans_ecran_courant(int x, int y)
{
    return Principal_Ecran[y * Principal_Largeur_image + x];
}

inline void Pixel_dans_ecran_courant(int x, int y, u8 colour)
{
    Principal_Ecran[y * Principal_Largeur_image + x] = colour;
}

inline u8 Lit_pixel_dans_ecran_brouillon(int x, int y)
{
    return Brouillon_Ecran[y * Brouillon_Largeur_image + x];
}

// Only after a Backup, which gives the page behind the size of the current one.
inline u8 Lit_pixel_dans_ecran_backup(int x, int y)
{
    return Ecran_backup[y * Principal_Largeur_image + x];
}

inline u8 Lit_pixel_dans_ecran_feedback(int x, int y)
{
    return FX_Feedback_Ecran[y * Principal_Largeur_image + x];
}

inline u8 Lit_pixel_dans_brosse(int x, int y)
{
    return Brosse[y * Brosse_Largeur + x];
}

inline void Pixel_dans_brosse(int x, int y, u8 colour)
{
    Brosse[y * Brosse_Largeur + x] = colour;
}

// These take any position, such as the paintbrush's.

inline bool Dans_l_image(int x, int y)
{
    return Est_un_indice(x, Principal_Largeur_image) && Est_un_indice(y, Principal_Hauteur_image);
}

// 0 outside the picture.
inline u8 Couleur_de_l_image(Point position)
{
    return Dans_l_image(position.X, position.Y)
               ? Lit_pixel_dans_ecran_courant(position.X, position.Y)
               : 0;
}
