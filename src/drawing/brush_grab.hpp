// Taking a piece of the picture as the brush. A cut leaves Back_color in its place. Both grabs
// return false, with nothing changed, when the piece is empty or no brush can be made of it.
#pragma once

#include "drawing/polygon_fill.hpp"

// The part of the area that lies in the picture.
bool Capturer_brosse(Rectangle area, bool cut);

// The inside of the outline and the outline itself, within the drawing limits. The rest of the
// brush is transparent.
bool Capturer_brosse_au_lasso(Polygone outline, bool cut);
