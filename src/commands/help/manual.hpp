// The built-in manual. Its text is written in assets/help/, one file for each section.
#pragma once

#include "core/ui/toolbar_layout.hpp"

#include <string_view>

// From AIDE_PAINTBRUSHES on, the sections follow the toolbar's buttons.
enum : int {
    AIDE_ABOUT,
    AIDE_LICENSE,
    AIDE_HELP,
    AIDE_CREDITS,
    AIDE_PAINTBRUSHES,
    AIDE_ADJUST_PICTURE,
    AIDE_HAND_DRAWING,
    AIDE_SPLINES,
    AIDE_LINES,
    AIDE_SPRAY,
    AIDE_FLOODFILL,
    AIDE_POLYGONS,
    AIDE_FILLED_POLY,
    AIDE_RECTANGLES,
    AIDE_FILLED_RECT,
    AIDE_CIRCLES,
    AIDE_FILLED_CIRCLES,
    AIDE_GRAD_RECTANGLE,
    AIDE_GRAD_MENU,
    AIDE_GRAD_SPHERE,
    AIDE_GRAB_BRUSH,
    AIDE_POLY_GRAB,
    AIDE_BRUSH_FX,
    AIDE_DRAW_MODES,
    AIDE_TEXT,
    AIDE_MAGNIFIER,
    AIDE_PIPETTE,
    AIDE_RESOLUTION,
    AIDE_SPARE,
    AIDE_SAVE,
    AIDE_LOAD,
    AIDE_SETTINGS,
    AIDE_CLEAR,
    AIDE_HELP_STATS,
    AIDE_OOPS,
    AIDE_KILL,
    AIDE_QUIT,
    AIDE_PAL_MENU,
    AIDE_SCROLL_PAL_LEFT,
    AIDE_SCROLL_PAL_RIGHT,
    AIDE_PALETTE,
    AIDE_HIDE_MENU,
    NB_SECTIONS_AIDE
};
static_assert(NB_SECTIONS_AIDE == AIDE_PAINTBRUSHES + int{NB_BOUTONS});

struct Fiche_section_aide {
    const char* const* Lignes; // each is a Type_de_ligne_d_aide, then the text
    int Nombre_de_lignes;
};

extern const std::array<Fiche_section_aide, NB_SECTIONS_AIDE> Table_d_aide;

// The first line of the section that is this title, or 0.
int Ligne_du_titre(const Fiche_section_aide& section, std::string_view title);
