/*
 * Holds the table of hot-keys, with the text and default key of each command, and finds the row of
 * a command from its number. A command has two identities: its number, which pimb.cfg stores, and
 * its row here, which indexes arrays such as Touches_CFG. Indice_de_commande leads from the first
 * to the second, and the reader of the key chunk also uses the row to tell whether a record lies
 * where a writer puts it. The table is constant and its text lengths are checked during
 * compilation, so nothing has to be set up before the first lookup.
 */
#include "common/hot_keys.hpp"

#include "common/key_codes.hpp"

#include <algorithm>

// Shared by the rows whose flag is false, as their second explanation, so it falls under the limit
// on Explication_2 below. The two go together: each row with this text has false before its key,
// and each row without it has true. A row that changes one must change the other.
constexpr std::string_view TOUCHE_OBLIGATOIRE = "This hotkey cannot be removed.";

// The order of the rows is part of the file format. The reader of pimb.cfg subtracts a command's
// row from the position of its record and takes a difference between neighbours as a sign of
// shifted bytes, so moving a row makes records in existing files look displaced. The numbers must
// stay as they are too, since a saved key is found again by its number. They run from 0 to 133
// without a gap or a duplicate, but not in order: 124 stands between 30 and 31, beside the related
// fill command. A new row also changes NB_TOUCHES, and with it the one size accepted for the key
// chunk.
constexpr std::array<Fiche_touche, NB_TOUCHES> ConfigTouche = {{
    // Scrolling
    {0, "Scroll up", "", TOUCHE_OBLIGATOIRE, false, SDLK_UP},
    {1, "Scroll down", "", TOUCHE_OBLIGATOIRE, false, SDLK_DOWN},
    {2, "Scroll left", "", TOUCHE_OBLIGATOIRE, false, SDLK_LEFT},
    {3, "Scroll right", "", TOUCHE_OBLIGATOIRE, false, SDLK_RIGHT},
    {4, "Faster scroll up", "", "", true, TOUCHE_SHIFT | SDLK_UP},
    {5, "Faster scroll down", "", "", true, TOUCHE_SHIFT | SDLK_DOWN},
    {6, "Faster scroll left", "", "", true, TOUCHE_SHIFT | SDLK_LEFT},
    {7, "Faster scroll right", "", "", true, TOUCHE_SHIFT | SDLK_RIGHT},
    {8, "Slower scroll up", "", "", true, TOUCHE_ALT | SDLK_UP},
    {9, "Slower scroll down", "", "", true, TOUCHE_ALT | SDLK_DOWN},
    {10, "Slower scroll left", "", "", true, TOUCHE_ALT | SDLK_LEFT},
    {11, "Slower scroll right", "", "", true, TOUCHE_ALT | SDLK_RIGHT},

    // The mouse and the display
    {12, "Move mouse cursor 1 pixel up", "", "", true, TOUCHE_CTRL | SDLK_UP},
    {13, "Move mouse cursor 1 pixel down", "", "", true, TOUCHE_CTRL | SDLK_DOWN},
    {14, "Move mouse cursor 1 pixel left", "", "", true, TOUCHE_CTRL | SDLK_LEFT},
    {15, "Move mouse cursor 1 pixel right", "", "", true, TOUCHE_CTRL | SDLK_RIGHT},
    {16, "Simulate left mouse click", "", "", true, SDLK_SPACE},
    {17, "Simulate right mouse click", "", "", true, TOUCHE_SHIFT | SDLK_SPACE},
    {18, "Show/hide option menu", "", TOUCHE_OBLIGATOIRE, false, SDLK_F10},
    {19, "Show/hide cursor", "", "", true, SDLK_F9},

    // Paintbrush and drawing tools
    {20, "Set paintbrush to 1 pixel", "", "", true, SDLK_DELETE},
    {21, "Paintbrush choice", "", "", true, SDLK_F4},
    {22, "Monochrome brush", "", "", true, TOUCHE_SHIFT | SDLK_F4},
    {23, "Freehand drawing", "", "", true, 'd'},
    {24, "Switch freehand drawing mode", "", "", true, TOUCHE_SHIFT | 'd'},
    {25, "Continuous freehand drawing", "", "", true, TOUCHE_CTRL | 'd'},
    {26, "Line", "", "", true, 'l'},
    {27, "Knotted lines", "", "", true, TOUCHE_SHIFT | 'l'},
    {28, "Spray", "", "", true, 'a'},
    {29, "Spray menu", "", "", true, TOUCHE_SHIFT | 'a'},
    {30, "Flood-fill", "", "", true, 'f'},
    {124, "Replace color", "", "", true, TOUCHE_SHIFT | 'f'},
    {31, "Beziers curves", "", "", true, 'i'},
    {32, "Beziers curve with 3 or 4 points", "", "", true, TOUCHE_SHIFT | 'i'},
    {33, "Empty rectangle", "", "", true, 'r'},
    {34, "Filled rectangle", "", "", true, TOUCHE_SHIFT | 'r'},
    {35, "Empty circle", "", "", true, 'c'},
    {36, "Empty ellipse", "", "", true, TOUCHE_CTRL | 'c'},
    {37, "Filled circle", "", "", true, TOUCHE_SHIFT | 'c'},
    {38, "Filled ellipse", "", "", true, TOUCHE_CTRL | TOUCHE_SHIFT | 'c'},
    {39, "Empty polygon", "", "", true, 'n'},
    {40, "Empty \"polyform\"", "", "", true, TOUCHE_CTRL | 'n'},
    {41, "Filled polygon", "", "", true, TOUCHE_SHIFT | 'n'},
    {42, "Filled \"polyform\"", "", "", true, TOUCHE_CTRL | TOUCHE_SHIFT | 'n'},
    {43, "Rectangle with gradation", "", "", true, TOUCHE_ALT | 'r'},
    {44, "Gradation menu", "", "", true, TOUCHE_ALT | 'g'},
    {45, "Sphere with gradation", "", "", true, TOUCHE_ALT | 'c'},
    {46, "Ellipse with gradation", "", "", true, TOUCHE_ALT | TOUCHE_SHIFT | 'c'},
    {47, "Adjust picture", "", "", true, SDLK_KP5},
    {48, "Flip/shrink picture menu", "", "", true, TOUCHE_SHIFT | SDLK_KP5},

    // Drawing modes
    {49, "Drawing effects", "", "", true, 'e'},
    {50, "Shade mode", "", "", true, SDLK_F5},
    {51, "Shade menu", "", "", true, TOUCHE_SHIFT | SDLK_F5},
    {131, "Quick-shade mode", "", "", true, TOUCHE_CTRL | SDLK_F5},
    {132, "Quick-shade menu", "", "", true, TOUCHE_CTRL | TOUCHE_SHIFT | SDLK_F5},
    {52, "Stencil mode", "", "", true, SDLK_F6},
    {53, "Stencil menu", "", "", true, TOUCHE_SHIFT | SDLK_F6},
    {54, "Mask mode", "", "", true, TOUCHE_ALT | SDLK_F6},
    {55, "Mask menu", "", "", true, TOUCHE_ALT | TOUCHE_SHIFT | SDLK_F6},
    {56, "Grid mode", "", "", true, 'g'},
    {57, "Grid menu", "", "", true, TOUCHE_SHIFT | 'g'},
    {58, "Sieve mode", "", "", true, TOUCHE_CTRL | 'g'},
    {59, "Sieve menu", "", "", true, TOUCHE_CTRL | TOUCHE_SHIFT | 'g'},
    {60, "Invert sieve", "", "", true, TOUCHE_CTRL | TOUCHE_ALT | 'g'},
    {61, "Colorize mode", "", "", true, SDLK_F7},
    {62, "Colorize menu", "", "", true, TOUCHE_SHIFT | SDLK_F7},
    {63, "Smooth mode", "", "", true, SDLK_F8},
    {123, "Smooth menu", "", "", true, TOUCHE_SHIFT | SDLK_F8},
    {64, "Smear mode", "", "", true, TOUCHE_ALT | SDLK_F8},
    {65, "Tiling mode", "", "", true, TOUCHE_ALT | 'b'},
    {66, "Tiling menu", "", "", true, TOUCHE_ALT | TOUCHE_SHIFT | 'b'},

    // The brush
    {67, "Classical brush grabbing", "", "", true, 'b'},
    {68, "\"Lasso\" brush grabbing", "", "", true, TOUCHE_CTRL | 'b'},
    {69, "Get previous brush back", "", "", true, TOUCHE_SHIFT | 'b'},
    {70, "Horizontal brush flipping", "", "", true, 'x'},
    {71, "Vertical brush flipping", "", "", true, 'y'},
    {72, "90\xF8 brush rotation", "", "", true, 'z'},
    {73, "180\xF8 brush rotation", "", "", true, TOUCHE_SHIFT | 'z'},
    {74, "Strech brush", "", "", true, 's'},
    {75, "Distort brush", "", "", true, TOUCHE_SHIFT | 's'},
    {76, "Outline brush", "", "", true, 'o'},
    {77, "Nibble brush", "", "", true, TOUCHE_SHIFT | 'o'},
    {78, "Get colors from brush", "", "", true, SDLK_F11},
    {79, "Recolorize brush", "", "", true, SDLK_F12},
    {80, "Rotate by any angle", "", "", true, 'w'},

    // Pipette and magnifier
    {81, "Pipette", "", "", true, '`'},
    {82, "Swap foreground/background colors", "", "", true, TOUCHE_SHIFT | '`'},
    {83, "Magnifier mode", "", "", true, 'm'},
    {84, "Zoom factor menu", "", "", true, TOUCHE_SHIFT | 'm'},
    {85, "Zoom in", "", "", true, SDLK_KP_PLUS},
    {86, "Zoom out", "", "", true, SDLK_KP_MINUS},

    // Menus
    {87, "Brush effects menu", "", "", true, TOUCHE_CTRL | TOUCHE_ALT | 'b'},
    {88, "Text", "", "", true, 't'},
    {89, "Screen resolution menu", "", "", true, SDLK_RETURN},
    {90, "\"Safety\" resolution", "", TOUCHE_OBLIGATOIRE, false, TOUCHE_SHIFT | SDLK_RETURN},
    {91, "Help and credits", "", "", true, SDLK_F1},
    {92, "Statistics", "", "", true, TOUCHE_SHIFT | SDLK_F1},

    // Pages and files
    {93, "Jump to spare page", "", "", true, SDLK_TAB},
    {94, "Copy current page to spare page", "", "", true, TOUCHE_SHIFT | SDLK_TAB},
    {95, "Save picture as...", "", "", true, SDLK_F2},
    {96, "Save picture", "", "", true, TOUCHE_SHIFT | SDLK_F2},
    {97, "Load picture", "", "", true, SDLK_F3},
    {98, "Re-load picture", "", "", true, TOUCHE_SHIFT | SDLK_F3},
    {99, "Save brush", "", "", true, TOUCHE_CTRL | SDLK_F2},
    {100, "Load brush", "", "", true, TOUCHE_CTRL | SDLK_F3},
    {101, "Settings", "", "", true, TOUCHE_SHIFT | SDLK_F10},
    {102, "Undo (Oops!)", "", "", true, 'u'},
    {103, "Redo", "", "", true, TOUCHE_SHIFT | 'u'},
    {133, "Kill", "", "", true, TOUCHE_SHIFT | SDLK_DELETE},
    {104, "Clear page", "", "", true, SDLK_BACKSPACE},
    {105, "Clear page with backcolor", "", "", true, TOUCHE_SHIFT | SDLK_BACKSPACE},
    {106, "Quit program", "", TOUCHE_OBLIGATOIRE, false, 'q'},

    // The palette
    {107, "Palette menu", "", "", true, 'p'},
    {125, "Secondary palette menu", "", "", true, TOUCHE_SHIFT | 'p'},
    {130, "Exclude colors menu", "", "", true, TOUCHE_CTRL | 'p'},
    {108, "Scroll palette to the left", "", "", true, SDLK_PAGEUP},
    {109, "Scroll palette to the right", "", "", true, SDLK_PAGEDOWN},
    {110, "Scroll palette to the left faster", "", "", true, TOUCHE_SHIFT | SDLK_PAGEUP},
    {111, "Scroll palette to the right faster", "", "", true, TOUCHE_SHIFT | SDLK_PAGEDOWN},

    // The brush handle
    {112, "Center brush attachment point", "", "", true, TOUCHE_CTRL | SDLK_KP5},
    {113, "Top-left brush attachment point", "", "", true, TOUCHE_CTRL | SDLK_HOME},
    {114, "Top-right brush attachment point", "", "", true, TOUCHE_CTRL | SDLK_PAGEUP},
    {115, "Bottom-left brush attachment point", "", "", true, TOUCHE_CTRL | SDLK_END},
    {116, "Bottom-right brush attachment point", "", "", true, TOUCHE_CTRL | SDLK_PAGEDOWN},

    // Colours and paintbrush size
    {117, "Next foreground color", "", "", true, ']'},
    {118, "Previous foreground color", "", "", true, '['},
    {119, "Next background color", "", "", true, TOUCHE_SHIFT | ']'},
    {120, "Previous background color", "", "", true, TOUCHE_SHIFT | '['},
    {126, "Next user-defined forecolor", "", "", true, '='},
    {127, "Previous user-defined forecolor", "", "", true, '-'},
    {128, "Next user-defined backcolor", "", "", true, TOUCHE_SHIFT | '='},
    {129, "Previous user-defined backcolor", "", "", true, TOUCHE_SHIFT | '-'},
    {121, "Shrink paintbrush", "", "", true, ','},
    {122, "Enlarge paintbrush", "", "", true, '.'},
}};

// Too many rows already fail to compile, but too few would not: the array would fill the rest with
// value-initialized rows. This check does not catch that either, since their empty texts pass
// every limit. It covers lengths alone, and a failure does not say which row is too long. It needs
// a constexpr table, so a row whose text is computed at run time cannot be added.
static_assert(std::ranges::all_of(ConfigTouche, [](const Fiche_touche& record) {
    // The limits are inclusive, and size() counts bytes. The \xF8 in the two rotation labels is
    // one byte, so "90\xF8 brush rotation" counts as 18. The space after that escape matters: a
    // hex escape takes in every hex digit that follows, so the b of "brush" would become part of
    // it if they touched.
    return record.Intitule.size() <= LONGUEUR_MAX_INTITULE &&
           record.Explication_1.size() <= LONGUEUR_MAX_EXPLICATION &&
           record.Explication_2.size() <= LONGUEUR_MAX_EXPLICATION;
}));

// Takes any u16, since the number may come straight from a damaged file. The result is a position
// in ConfigTouche and not the number itself: command 30 gives 30, but 31 gives 32, because 124
// holds row 31, and 52 gives 55, after 131 and 132 as well. Using a number directly as an index
// would therefore give the key of one command to another.
int Indice_de_commande(u16 command)
{
    // A scan from the start, because the numbers are not sorted and a binary search would miss
    // some of them. The first match wins, so a second row with the same number could never be
    // reached. The key reader calls this for each record, which stays cheap with so small a table.
    for (int index = 0; index < NB_TOUCHES; ++index)
        if (ConfigTouche[index].Numero_commande == command)
            return index;
    // No row has this number. Callers must test the sign before indexing: Pas_de_la_fiche turns it
    // into PAS_MUET, a record that tells nothing about a shift, and Lire_les_touches_du_CFG then
    // refuses the whole chunk or skips the record, as its caller chose.
    return -1;
}
