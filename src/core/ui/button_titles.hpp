// What the status line says while the mouse is over a toolbar button.
#pragma once

#include "core/ui/toolbar_layout.hpp"

constexpr std::array<const char*, NB_BOUTONS> TITRE_BOUTON = {
    "Paintbrush choice",        // BOUTON_PINCEAUX
    "Adjust picture / Effects", // BOUTON_AJUSTER
    "Freehand draw. / Toggle",  // BOUTON_DESSIN
    "Splines / Toggle",         // BOUTON_COURBES
    "Lines / Toggle",           // BOUTON_LIGNES
    "Spray / Menu",             // BOUTON_SPRAY
    "Floodfill / Replace col.", // BOUTON_FILL
    "Polylines / Polyforms",    // BOUTON_POLYGONES
    "Polyfill / Filled Pforms", // BOUTON_POLYFILL
    "Empty rectangles",         // BOUTON_RECTANGLE_VIDE
    "Filled rectangles",        // BOUTON_RECTANGLE_PLEIN
    "Empty circles / ellipses", // BOUTON_CERCLE_VIDE
    "Filled circles / ellips.", // BOUTON_CERCLE_PLEIN
    "Grad. rectangles",         // BOUTON_RECTANGLE_DEGRADE
    "Gradation menu",           // BOUTON_DEGRADES
    "Grad. spheres / ellipses", // BOUTON_CERCLE_DEGRADE
    "Brush grab. / Restore",    // BOUTON_BROSSE
    "Lasso / Restore brush",    // BOUTON_LASSO
    "Brush effects",            // BOUTON_BRUSH_FX
    "Drawing modes (effects)",  // BOUTON_EFFETS
    "Text",                     // BOUTON_TEXTE
    "Magnify mode / Menu",      // BOUTON_LOUPE
    "Pipette / Invert colors",  // BOUTON_PIPETTE
    "Screen size / Safe. res.", // BOUTON_RESOL
    "Go / Copy to other page",  // BOUTON_PAGE
    "Save as / Save",           // BOUTON_SAVE
    "Load / Re-load",           // BOUTON_LOAD
    "Settings",                 // BOUTON_SETTINGS
    "Clear / with backcolor",   // BOUTON_CLEAR
    "Help / Statistics",        // BOUTON_AIDE
    "Undo / Redo",              // BOUTON_UNDO
    "Kill current page",        // BOUTON_KILL
    "Quit",                     // BOUTON_QUIT
    "Palette editor",           // BOUTON_PALETTE
    "Scroll pal. left / Fast",  // BOUTON_PAL_LEFT
    "Scroll pal. right / Fast", // BOUTON_PAL_RIGHT
    "Color #",                  // BOUTON_CHOIX_COULEUR
    "Hide tool bar",            // BOUTON_CACHER_MENU
};
