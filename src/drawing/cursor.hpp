// Drawing the mouse cursor.
#pragma once

#include "common/geometry.hpp"

// Points Afficher_curseur and Effacer_curseur (core/screen/cursor_pair.hpp) at their work.
void Lier_le_curseur();

// Inverts a cross-hair through this point of the picture, as the mark of a fixed corner. A second
// call takes it off, provided that the picture area has not been redrawn meanwhile.
void Inverser_reticule(Point position);
