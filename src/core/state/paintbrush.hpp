// The paintbrush: what strokes and figures stamp at each of their points.
#pragma once

#include "common/geometry.hpp"
#include "core/state/graphics.hpp"

enum Forme_de_pinceau : u8 {
    FORME_PINCEAU_DISC,
    FORME_PINCEAU_SQUARE,
    FORME_PINCEAU_HORIZ_BAR,
    FORME_PINCEAU_VERTICAL_BAR,
    FORME_PINCEAU_SLASH,
    FORME_PINCEAU_BACK_SLASH,
    FORME_PINCEAU_RANDOM,
    FORME_PINCEAU_CROSS_X,
    FORME_PINCEAU_CROSS_PLUS,
    FORME_PINCEAU_DIAMOND,
    FORME_PINCEAU_SIEVE_DISC,
    FORME_PINCEAU_SIEVE_SQUARE,
    FORME_PINCEAU_MISC,             // a bitmap: unlike those above, it cannot be resized
    FORME_PINCEAU_POINT,            // a marker on the screen that paints nothing
    FORME_PINCEAU_BROSSE_COULEUR,   // the brush in its own colours
    FORME_PINCEAU_BROSSE_MONOCHROME // the brush's silhouette
};

constexpr int COTE_MAX_PINCEAU = 127;

inline Forme_de_pinceau Pinceau_Forme = FORME_PINCEAU_DISC;
inline int Pinceau_Largeur = 1; // 1..COTE_MAX_PINCEAU
inline int Pinceau_Hauteur = 1;
inline int Pinceau_Decalage_X = 0; // the handle: the cell that lies at the paintbrush position
inline int Pinceau_Decalage_Y = 0;
inline Sprite<COTE_MAX_PINCEAU, COTE_MAX_PINCEAU> Pinceau_Sprite{1}; // non-zero is painted

// The picture position under the mouse. It may lie outside the picture and outside the view.
inline int Pinceau_X = 0;
inline int Pinceau_Y = 0;

// The shape to put back after a tool that shows the point instead.
inline Forme_de_pinceau Pinceau_Forme_avant_operation = FORME_PINCEAU_DISC;
inline Forme_de_pinceau Pinceau_Forme_avant_fill = FORME_PINCEAU_DISC;
inline Forme_de_pinceau Pinceau_Forme_avant_pipette = FORME_PINCEAU_DISC;
inline Forme_de_pinceau Pinceau_Forme_avant_lasso = FORME_PINCEAU_DISC;

inline Point Position_pinceau()
{
    return {Pinceau_X, Pinceau_Y};
}
