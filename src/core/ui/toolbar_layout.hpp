// Where each toolbar button lies and how its frame is made. The asset compiler draws the toolbar
// picture from this same header, so the picture and the live frames cannot drift apart.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

// These values index both PLACE_BOUTON and Bouton, so they run from 0 without gaps, and
// BOUTON_AUCUN matches no entry. A new button goes before NB_BOUTONS and needs its place at the
// same position in PLACE_BOUTON. A missing place still compiles: the later ones move up by one and
// the last is filled with zeros.
enum : int {
    BOUTON_AUCUN = -1,
    BOUTON_PINCEAUX,
    BOUTON_AJUSTER,
    BOUTON_DESSIN,
    BOUTON_COURBES,
    BOUTON_LIGNES,
    BOUTON_SPRAY,
    BOUTON_FILL,
    BOUTON_POLYGONES,
    BOUTON_POLYFILL,
    BOUTON_RECTANGLE_VIDE,
    BOUTON_RECTANGLE_PLEIN,
    BOUTON_CERCLE_VIDE,
    BOUTON_CERCLE_PLEIN,
    BOUTON_RECTANGLE_DEGRADE,
    BOUTON_DEGRADES,
    BOUTON_CERCLE_DEGRADE,
    BOUTON_BROSSE,
    BOUTON_LASSO,
    BOUTON_BRUSH_FX,
    BOUTON_EFFETS,
    BOUTON_TEXTE,
    BOUTON_LOUPE,
    BOUTON_PIPETTE,
    BOUTON_RESOL,
    BOUTON_PAGE,
    BOUTON_SAVE,
    BOUTON_LOAD,
    BOUTON_SETTINGS,
    BOUTON_CLEAR,
    BOUTON_AIDE,
    BOUTON_UNDO,
    BOUTON_KILL,
    BOUTON_QUIT,
    BOUTON_PALETTE,
    BOUTON_PAL_LEFT,
    BOUTON_PAL_RIGHT,
    BOUTON_CHOIX_COULEUR,
    BOUTON_CACHER_MENU,
    NB_BOUTONS
};

// Decides both the frame that is drawn and the units that answer to the mouse. A button without a
// frame still answers over its whole rectangle.
enum Forme_de_bouton : u8 {
    FORME_BOUTON_SANS_CADRE,
    FORME_BOUTON_RECTANGLE,
    FORME_BOUTON_TRIANGLE_HAUT_GAUCHE,
    FORME_BOUTON_TRIANGLE_BAS_DROITE
};

// Zone holds the full width and height, whereas Fiche_bouton stores each less one.
struct Place_de_bouton {
    Rectangle Zone; // toolbar units
    Forme_de_bouton Forme;
};

// Must follow the order of the enumeration above. Two triangles that share a square are 15 units
// wide and lie one unit apart both ways, filling 16 x 16 together. For BOUTON_POLYGONES and
// BOUTON_POLYFILL the diagonals are x + y = 83 and x + y = 85, so the units where the sum is 84
// separate them and belong to neither.
constexpr std::array<Place_de_bouton, NB_BOUTONS> PLACE_BOUTON = {{
    {{0, 1, 16, 16}, FORME_BOUTON_RECTANGLE},               // BOUTON_PINCEAUX
    {{0, 18, 16, 16}, FORME_BOUTON_RECTANGLE},              // BOUTON_AJUSTER
    {{17, 1, 16, 16}, FORME_BOUTON_RECTANGLE},              // BOUTON_DESSIN
    {{17, 18, 16, 16}, FORME_BOUTON_RECTANGLE},             // BOUTON_COURBES
    {{34, 1, 16, 16}, FORME_BOUTON_RECTANGLE},              // BOUTON_LIGNES
    {{34, 18, 16, 16}, FORME_BOUTON_RECTANGLE},             // BOUTON_SPRAY
    {{51, 1, 16, 16}, FORME_BOUTON_RECTANGLE},              // BOUTON_FILL
    {{51, 18, 15, 15}, FORME_BOUTON_TRIANGLE_HAUT_GAUCHE},  // BOUTON_POLYGONES
    {{52, 19, 15, 15}, FORME_BOUTON_TRIANGLE_BAS_DROITE},   // BOUTON_POLYFILL
    {{68, 1, 15, 15}, FORME_BOUTON_TRIANGLE_HAUT_GAUCHE},   // BOUTON_RECTANGLE_VIDE
    {{69, 2, 15, 15}, FORME_BOUTON_TRIANGLE_BAS_DROITE},    // BOUTON_RECTANGLE_PLEIN
    {{68, 18, 15, 15}, FORME_BOUTON_TRIANGLE_HAUT_GAUCHE},  // BOUTON_CERCLE_VIDE
    {{69, 19, 15, 15}, FORME_BOUTON_TRIANGLE_BAS_DROITE},   // BOUTON_CERCLE_PLEIN
    {{85, 1, 15, 15}, FORME_BOUTON_TRIANGLE_HAUT_GAUCHE},   // BOUTON_RECTANGLE_DEGRADE
    {{86, 2, 15, 15}, FORME_BOUTON_TRIANGLE_BAS_DROITE},    // BOUTON_DEGRADES
    {{85, 18, 16, 16}, FORME_BOUTON_RECTANGLE},             // BOUTON_CERCLE_DEGRADE
    {{106, 1, 15, 15}, FORME_BOUTON_TRIANGLE_HAUT_GAUCHE},  // BOUTON_BROSSE
    {{107, 2, 15, 15}, FORME_BOUTON_TRIANGLE_BAS_DROITE},   // BOUTON_LASSO
    {{106, 18, 16, 16}, FORME_BOUTON_RECTANGLE},            // BOUTON_BRUSH_FX
    {{123, 1, 16, 16}, FORME_BOUTON_RECTANGLE},             // BOUTON_EFFETS
    {{123, 18, 16, 16}, FORME_BOUTON_RECTANGLE},            // BOUTON_TEXTE
    {{140, 1, 16, 16}, FORME_BOUTON_RECTANGLE},             // BOUTON_LOUPE
    {{140, 18, 16, 16}, FORME_BOUTON_RECTANGLE},            // BOUTON_PIPETTE
    {{161, 1, 16, 16}, FORME_BOUTON_RECTANGLE},             // BOUTON_RESOL
    {{161, 18, 16, 16}, FORME_BOUTON_RECTANGLE},            // BOUTON_PAGE
    {{178, 1, 15, 15}, FORME_BOUTON_TRIANGLE_HAUT_GAUCHE},  // BOUTON_SAVE
    {{179, 2, 15, 15}, FORME_BOUTON_TRIANGLE_BAS_DROITE},   // BOUTON_LOAD
    {{178, 18, 16, 16}, FORME_BOUTON_RECTANGLE},            // BOUTON_SETTINGS
    {{195, 1, 17, 16}, FORME_BOUTON_RECTANGLE},             // BOUTON_CLEAR
    {{195, 18, 17, 16}, FORME_BOUTON_RECTANGLE},            // BOUTON_AIDE
    {{213, 1, 19, 12}, FORME_BOUTON_RECTANGLE},             // BOUTON_UNDO
    {{213, 14, 19, 7}, FORME_BOUTON_RECTANGLE},             // BOUTON_KILL
    {{213, 22, 19, 12}, FORME_BOUTON_RECTANGLE},            // BOUTON_QUIT
    {{237, 9, 16, 8}, FORME_BOUTON_RECTANGLE},              // BOUTON_PALETTE
    {{237, 18, 15, 15}, FORME_BOUTON_TRIANGLE_HAUT_GAUCHE}, // BOUTON_PAL_LEFT
    {{238, 19, 15, 15}, FORME_BOUTON_TRIANGLE_BAS_DROITE},  // BOUTON_PAL_RIGHT
    {{255, 2, 1, 32}, FORME_BOUTON_SANS_CADRE},             // BOUTON_CHOIX_COULEUR
    {{0, 35, 16, 9}, FORME_BOUTON_RECTANGLE},               // BOUTON_CACHER_MENU
}};

// Colours are given by the side they face, so swapping light and dark turns a raised frame into a
// pressed one.
struct Couleurs_de_relief {
    u8 Haut_gauche;
    u8 Bas_droite;
    u8 Coin; // the two corners where those sides meet
};

// Calls plot(x, y, colour) for every unit of a button's frame.
template <typename Plot>
constexpr void Parcourir_cadre_de_bouton(Place_de_bouton place, Couleurs_de_relief colours,
                                         Plot plot)
{
    // The loops below share out the corners so that no unit is plotted twice: a 16 x 16 rectangle
    // takes 60 calls, a triangle of 15 takes 42. The functor is taken by value, so one that
    // gathers results must hold a reference to them.
    if (place.Forme == FORME_BOUTON_SANS_CADRE)
        return;
    const int left = place.Zone.X;
    const int top = place.Zone.Y;
    // Fin_X and Fin_Y lie one past the zone, so these are its last column and row.
    const int right = place.Zone.Fin_X() - 1;
    const int bottom = place.Zone.Fin_Y() - 1;

    // Both triangles keep these two corners, as their diagonal runs from one to the other.
    plot(right, top, colours.Coin);
    plot(left, bottom, colours.Coin);
    // The top and left sides, which the bottom-right triangle lacks. The top one includes the
    // top-left corner and stops short of the corner already plotted.
    if (place.Forme != FORME_BOUTON_TRIANGLE_BAS_DROITE) {
        for (int x = left; x < right; ++x)
            plot(x, top, colours.Haut_gauche);
        for (int y = top + 1; y < bottom; ++y)
            plot(left, y, colours.Haut_gauche);
    }
    // The bottom and right sides, which the top-left triangle lacks. The bottom one includes the
    // bottom-right corner.
    if (place.Forme != FORME_BOUTON_TRIANGLE_HAUT_GAUCHE) {
        for (int x = left + 1; x <= right; ++x)
            plot(x, bottom, colours.Bas_droite);
        for (int y = top + 1; y < bottom; ++y)
            plot(right, y, colours.Bas_droite);
    }
    if (place.Forme != FORME_BOUTON_RECTANGLE) {
        // The diagonal closes the top-left triangle from below, so there it takes the bottom-right
        // colour; for the other triangle it is the upper edge and takes the top-left colour.
        const bool upper = place.Forme == FORME_BOUTON_TRIANGLE_HAUT_GAUCHE;
        // Goes up one unit for each unit to the right, so it meets the far corner only if the zone
        // is square. For BOUTON_POLYGONES it runs from (52, 31) to (64, 19), between the corners
        // (51, 32) and (65, 18).
        for (int step = 1; left + step < right; ++step)
            plot(left + step, bottom - step, upper ? colours.Bas_droite : colours.Haut_gauche);
    }
}
