// The cursors that are made of inverted pixels: where those pixels lie. Nothing here draws.
#pragma once

#include "common/geometry.hpp"

#include <vector>

using Zones_inversees = std::vector<Rectangle>; // on the screen

// The see-through crosses, around the mouse.
Zones_inversees Croix_transparente();
Zones_inversees Croix_transparente_de_pipette();

// Lines across both views, through a point of the picture.
Zones_inversees Reticule(Point position);

// The area that the magnifier would show if it were placed at the mouse, which may begin above or
// left of the screen; the same area pushed back onto the screen; and the frame around that one.
Rectangle Zone_de_loupe_sous_souris();
Rectangle Zone_de_loupe_encadree();
Zones_inversees Cadre_de_loupe();

struct Segment {
    Point Debut; // in the picture
    Point Fin;
};

// The handle from the centre of rotation to the paintbrush, then the four sides of the brush.
std::vector<Segment> Contour_de_brosse_tournee();
