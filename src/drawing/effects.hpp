// The effects: each tells the colour that a pixel takes when it is painted with `colour`. They are
// given a position inside the picture, and read the picture through FX_Feedback_Ecran.
#pragma once

#include "common/types.hpp"

using Effet = u8 (*)(int x, int y, u8 colour);

u8 Aucun_effet(int x, int y, u8 colour);
u8 Effet_Shade(int x, int y, u8 colour);
u8 Effet_Quick_shade(int x, int y, u8 colour);
u8 Effet_Tiling(int x, int y, u8 colour);
u8 Effet_Smooth(int x, int y, u8 colour);
u8 Effet_Colorize_interpole(int x, int y, u8 colour);
u8 Effet_Colorize_additif(int x, int y, u8 colour);
u8 Effet_Colorize_soustractif(int x, int y, u8 colour);

// The one that is on.
inline Effet Fonction_effet = Aucun_effet;

// After a change of Colorize_Opacite.
void Calculer_les_tables_de_Colorize();
