// The picture of vostel's proportional font.
#pragma once

#include "png.hpp"
#include "sheet.hpp"

// In the order of their values in the strip: paper, ink, marker.
inline const std::vector<Couleur_PNG> COULEURS_DE_BANDE = {
    {0, 0, 0}, {255, 255, 255}, {255, 0, 255}};

// The glyphs '!' to '~' side by side, under a row whose markers tell them apart.
Dessin Dessiner_bande_de_fonte(const Planche& font);
