// The tools that collect the vertices of a polygon and then fill it. Meanwhile its outline is shown
// in inverted pixels. Past Config.Nb_sommets_polygone vertices, only the rubber band still moves.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

#include <optional>
#include <vector>

// Corner by corner, with the stack of the polygon.
void Polyfill_12_0();
void Polyfill_12_8();
void Polyfill_0_8();
void Polyfill_12_9();

// Freehand, with the stack of the polyform. The lasso begins and waits with these handlers too.
void Filled_polyform_12_0();
void Filled_polyform_12_8();
void Filled_polyform_0_8();

struct Contour_ferme {
    std::vector<Point> Sommets;
    u8 Couleur;
    int Bouton; // the one that drew it
};

// A pass of a freehand outline with a button down. Its own button adds a vertex; the other one ends
// the stroke, takes the outline off the screen and hands it over.
std::optional<Contour_ferme> Poursuivre_le_contour();
