/*
 * Checks that two tables of the program, ConfigTouche and Ordonnancement, agree on what each
 * hot-key does. Both are read by record, the position of a hot-key in the list, while the expected
 * places below are read by command number. The test goes from a record to its command number, from
 * that number to the expected place, and compares this with the Ordonnancement row of the same
 * record. The expected places are spelled out here rather than worked out from either table, so a
 * mistake in one of them cannot hide itself. Nothing is loaded or changed, so no fixture is
 * needed.
 */
#include "core/state/shortcuts.hpp"
#include "core/ui/toolbar.hpp"
#include "settings/shortcut_slots.hpp"

#include <gtest/gtest.h>

namespace {

// Where the key stored under each command number works, by command number, as the list of
// hot-keys gives it. A row of Ordonnancement out of step with ConfigTouche sends some command's
// key to another's place, in the program and in pimb.cfg.
const std::array<Place_de_raccourci, NB_TOUCHES> PLACE_DE_LA_COMMANDE =
    std::to_array<Place_de_raccourci>({
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_UP},               // 0
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_DOWN},             // 1
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_LEFT},             // 2
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_RIGHT},            // 3
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_UP_FAST},          // 4
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_DOWN_FAST},        // 5
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_LEFT_FAST},        // 6
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_RIGHT_FAST},       // 7
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_UP_SLOW},          // 8
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_DOWN_SLOW},        // 9
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_LEFT_SLOW},        // 10
        {RACCOURCI_SPECIAL, SPECIAL_SCROLL_RIGHT_SLOW},       // 11
        {RACCOURCI_SPECIAL, SPECIAL_MOUSE_UP},                // 12
        {RACCOURCI_SPECIAL, SPECIAL_MOUSE_DOWN},              // 13
        {RACCOURCI_SPECIAL, SPECIAL_MOUSE_LEFT},              // 14
        {RACCOURCI_SPECIAL, SPECIAL_MOUSE_RIGHT},             // 15
        {RACCOURCI_SPECIAL, SPECIAL_CLICK_LEFT},              // 16
        {RACCOURCI_SPECIAL, SPECIAL_CLICK_RIGHT},             // 17
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_CACHER_MENU},        // 18
        {RACCOURCI_SPECIAL, SPECIAL_SHOW_HIDE_CURSOR},        // 19
        {RACCOURCI_SPECIAL, SPECIAL_DOT_PAINTBRUSH},          // 20
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_PINCEAUX},           // 21
        {RACCOURCI_BOUTON_DROIT, BOUTON_PINCEAUX},            // 22
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_DESSIN},             // 23
        {RACCOURCI_BOUTON_DROIT, BOUTON_DESSIN},              // 24
        {RACCOURCI_SPECIAL, SPECIAL_CONTINUOUS_DRAW},         // 25
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_LIGNES},             // 26
        {RACCOURCI_BOUTON_DROIT, BOUTON_LIGNES},              // 27
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_SPRAY},              // 28
        {RACCOURCI_BOUTON_DROIT, BOUTON_SPRAY},               // 29
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_FILL},               // 30
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_COURBES},            // 31
        {RACCOURCI_BOUTON_DROIT, BOUTON_COURBES},             // 32
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_RECTANGLE_VIDE},     // 33
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_RECTANGLE_PLEIN},    // 34
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_CERCLE_VIDE},        // 35
        {RACCOURCI_BOUTON_DROIT, BOUTON_CERCLE_VIDE},         // 36
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_CERCLE_PLEIN},       // 37
        {RACCOURCI_BOUTON_DROIT, BOUTON_CERCLE_PLEIN},        // 38
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_POLYGONES},          // 39
        {RACCOURCI_BOUTON_DROIT, BOUTON_POLYGONES},           // 40
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_POLYFILL},           // 41
        {RACCOURCI_BOUTON_DROIT, BOUTON_POLYFILL},            // 42
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_RECTANGLE_DEGRADE},  // 43
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_DEGRADES},           // 44
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_CERCLE_DEGRADE},     // 45
        {RACCOURCI_BOUTON_DROIT, BOUTON_CERCLE_DEGRADE},      // 46
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_AJUSTER},            // 47
        {RACCOURCI_BOUTON_DROIT, BOUTON_AJUSTER},             // 48
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_EFFETS},             // 49
        {RACCOURCI_SPECIAL, SPECIAL_SHADE_MODE},              // 50
        {RACCOURCI_SPECIAL, SPECIAL_SHADE_MENU},              // 51
        {RACCOURCI_SPECIAL, SPECIAL_STENCIL_MODE},            // 52
        {RACCOURCI_SPECIAL, SPECIAL_STENCIL_MENU},            // 53
        {RACCOURCI_SPECIAL, SPECIAL_MASK_MODE},               // 54
        {RACCOURCI_SPECIAL, SPECIAL_MASK_MENU},               // 55
        {RACCOURCI_SPECIAL, SPECIAL_GRID_MODE},               // 56
        {RACCOURCI_SPECIAL, SPECIAL_GRID_MENU},               // 57
        {RACCOURCI_SPECIAL, SPECIAL_SIEVE_MODE},              // 58
        {RACCOURCI_SPECIAL, SPECIAL_SIEVE_MENU},              // 59
        {RACCOURCI_SPECIAL, SPECIAL_INVERT_SIEVE},            // 60
        {RACCOURCI_SPECIAL, SPECIAL_COLORIZE_MODE},           // 61
        {RACCOURCI_SPECIAL, SPECIAL_COLORIZE_MENU},           // 62
        {RACCOURCI_SPECIAL, SPECIAL_SMOOTH_MODE},             // 63
        {RACCOURCI_SPECIAL, SPECIAL_SMEAR_MODE},              // 64
        {RACCOURCI_SPECIAL, SPECIAL_TILING_MODE},             // 65
        {RACCOURCI_SPECIAL, SPECIAL_TILING_MENU},             // 66
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_BROSSE},             // 67
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_LASSO},              // 68
        {RACCOURCI_BOUTON_DROIT, BOUTON_BROSSE},              // 69
        {RACCOURCI_SPECIAL, SPECIAL_FLIP_X},                  // 70
        {RACCOURCI_SPECIAL, SPECIAL_FLIP_Y},                  // 71
        {RACCOURCI_SPECIAL, SPECIAL_ROTATE_90},               // 72
        {RACCOURCI_SPECIAL, SPECIAL_ROTATE_180},              // 73
        {RACCOURCI_SPECIAL, SPECIAL_STRETCH},                 // 74
        {RACCOURCI_SPECIAL, SPECIAL_DISTORT},                 // 75
        {RACCOURCI_SPECIAL, SPECIAL_OUTLINE},                 // 76
        {RACCOURCI_SPECIAL, SPECIAL_NIBBLE},                  // 77
        {RACCOURCI_SPECIAL, SPECIAL_GET_BRUSH_COLORS},        // 78
        {RACCOURCI_SPECIAL, SPECIAL_RECOLORIZE_BRUSH},        // 79
        {RACCOURCI_SPECIAL, SPECIAL_ROTATE_ANY_ANGLE},        // 80
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_PIPETTE},            // 81
        {RACCOURCI_BOUTON_DROIT, BOUTON_PIPETTE},             // 82
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_LOUPE},              // 83
        {RACCOURCI_BOUTON_DROIT, BOUTON_LOUPE},               // 84
        {RACCOURCI_SPECIAL, SPECIAL_ZOOM_IN},                 // 85
        {RACCOURCI_SPECIAL, SPECIAL_ZOOM_OUT},                // 86
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_BRUSH_FX},           // 87
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_TEXTE},              // 88
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_RESOL},              // 89
        {RACCOURCI_BOUTON_DROIT, BOUTON_RESOL},               // 90
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_AIDE},               // 91
        {RACCOURCI_BOUTON_DROIT, BOUTON_AIDE},                // 92
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_PAGE},               // 93
        {RACCOURCI_BOUTON_DROIT, BOUTON_PAGE},                // 94
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_SAVE},               // 95
        {RACCOURCI_BOUTON_DROIT, BOUTON_SAVE},                // 96
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_LOAD},               // 97
        {RACCOURCI_BOUTON_DROIT, BOUTON_LOAD},                // 98
        {RACCOURCI_SPECIAL, SPECIAL_SAVE_BRUSH},              // 99
        {RACCOURCI_SPECIAL, SPECIAL_LOAD_BRUSH},              // 100
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_SETTINGS},           // 101
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_UNDO},               // 102
        {RACCOURCI_BOUTON_DROIT, BOUTON_UNDO},                // 103
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_CLEAR},              // 104
        {RACCOURCI_BOUTON_DROIT, BOUTON_CLEAR},               // 105
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_QUIT},               // 106
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_PALETTE},            // 107
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_PAL_LEFT},           // 108
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_PAL_RIGHT},          // 109
        {RACCOURCI_BOUTON_DROIT, BOUTON_PAL_LEFT},            // 110
        {RACCOURCI_BOUTON_DROIT, BOUTON_PAL_RIGHT},           // 111
        {RACCOURCI_SPECIAL, SPECIAL_CENTER_ATTACHMENT},       // 112
        {RACCOURCI_SPECIAL, SPECIAL_TOP_LEFT_ATTACHMENT},     // 113
        {RACCOURCI_SPECIAL, SPECIAL_TOP_RIGHT_ATTACHMENT},    // 114
        {RACCOURCI_SPECIAL, SPECIAL_BOTTOM_LEFT_ATTACHMENT},  // 115
        {RACCOURCI_SPECIAL, SPECIAL_BOTTOM_RIGHT_ATTACHMENT}, // 116
        {RACCOURCI_SPECIAL, SPECIAL_NEXT_FORECOLOR},          // 117
        {RACCOURCI_SPECIAL, SPECIAL_PREVIOUS_FORECOLOR},      // 118
        {RACCOURCI_SPECIAL, SPECIAL_NEXT_BACKCOLOR},          // 119
        {RACCOURCI_SPECIAL, SPECIAL_PREVIOUS_BACKCOLOR},      // 120
        {RACCOURCI_SPECIAL, SPECIAL_SHRINK_PAINTBRUSH},       // 121
        {RACCOURCI_SPECIAL, SPECIAL_ENLARGE_PAINTBRUSH},      // 122
        {RACCOURCI_SPECIAL, SPECIAL_SMOOTH_MENU},             // 123
        {RACCOURCI_BOUTON_DROIT, BOUTON_FILL},                // 124
        {RACCOURCI_BOUTON_DROIT, BOUTON_PALETTE},             // 125
        {RACCOURCI_SPECIAL, SPECIAL_NEXT_USER_FORECOLOR},     // 126
        {RACCOURCI_SPECIAL, SPECIAL_PREVIOUS_USER_FORECOLOR}, // 127
        {RACCOURCI_SPECIAL, SPECIAL_NEXT_USER_BACKCOLOR},     // 128
        {RACCOURCI_SPECIAL, SPECIAL_PREVIOUS_USER_BACKCOLOR}, // 129
        {RACCOURCI_SPECIAL, SPECIAL_EXCLUDE_COLORS_MENU},     // 130
        {RACCOURCI_SPECIAL, SPECIAL_QUICK_SHADE_MODE},        // 131
        {RACCOURCI_SPECIAL, SPECIAL_QUICK_SHADE_MENU},        // 132
        {RACCOURCI_BOUTON_GAUCHE, BOUTON_KILL},               // 133
    });

// To add a command, add its record to ConfigTouche, a row at the same position in Ordonnancement,
// and a row above at the index equal to its command number. The size of the array above is
// NB_TOUCHES, and a list with more or fewer rows does not compile. The compiler does not see the
// order of the rows, though: one inserted in the middle shifts all those after it, and the numbers
// at the ends of the rows are there to keep count. Numbers do not follow the buttons either: the
// left click on BOUTON_FILL is 30, the right click 124.
TEST(ShortcutSlots, EveryHotKeyWorksWhereItsCommandDoes)
{
    // The same bound serves for records and for command numbers, as there is one record per
    // command. The checks on the place do not stop the loop, so a row missing from the middle of
    // Ordonnancement shows as a run of failures, and the first of them marks where the two tables
    // part.
    for (int record = 0; record < NB_TOUCHES; ++record) {
        // A record's position need not equal its command number, so the number is read from the
        // record and not taken from the loop counter. This lets the list of hot-keys be put in
        // another order without touching the expected places, as long as the rows of
        // Ordonnancement move with it. A record that holds 67, for example, is expected at the
        // left click on BOUTON_BROSSE wherever it stands in the list.
        const u16 command = ConfigTouche[record].Numero_commande;
        // This has to come before the lookup, because operator[] of std::array does not check its
        // index: 133 is the last row, and 134 would read past the end. The number is unsigned, so
        // there is no lower limit to test. Unlike the checks below, a failure here leaves the test
        // at once, and the records that follow are not compared.
        ASSERT_LT(command, NB_TOUCHES) << ConfigTouche[record].Intitule;
        // A place is a pair that has meaning only as a whole: Genre says whether Indice counts
        // among the SPECIAL_ values or the BOUTON_ values. Command 18, for instance, gives a left
        // click on BOUTON_CACHER_MENU, and command 19 gives SPECIAL_SHOW_HIDE_CURSOR.
        const Place_de_raccourci expected = PLACE_DE_LA_COMMANDE[command];
        // Tells apart the two clicks on one button. Commands 21 and 22 both have BOUTON_PINCEAUX
        // as Indice, so if their rows were swapped, this check alone would notice. The title is
        // added to the message because the bare values do not say which hot-key is wrong.
        EXPECT_EQ(Ordonnancement[record].Genre, expected.Genre) << ConfigTouche[record].Intitule;
        // Tells apart places of the same kind. Commands 0 and 1 are both RACCOURCI_SPECIAL, so a
        // swap of scrolling up and scrolling down passes the check on Genre and is caught here.
        EXPECT_EQ(Ordonnancement[record].Indice, expected.Indice) << ConfigTouche[record].Intitule;
    }
}

} // namespace
