// Choosing the paintbrush's shape and size.
#pragma once

#include "core/state/paintbrush.hpp"

// Sets the size, within 1..COTE_MAX_PINCEAU, and rebuilds the sprite of a shape that has a formula.
void Modifier_pinceau(int width, int height);

// Sets the shape and shows it in the toolbar. A tool that shows the point instead keeps doing so,
// and hands the new shape over when it ends.
void Changer_la_forme_du_pinceau(Forme_de_pinceau shape);
