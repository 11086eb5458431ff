// Bringing the picture area of the screen up to date.
#pragma once

#include "common/geometry.hpp"

// Flushes what both views show of a picture rectangle, and nothing else.
void Mettre_Ecran_A_Jour(Rectangle picture_area);

// Redraws and flushes the whole picture area.
void Afficher_ecran();

// Draws the dotted right and bottom limits of a picture that is smaller than the view.
void Afficher_limites_de_l_image();
