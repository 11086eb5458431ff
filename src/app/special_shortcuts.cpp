/*
 * Carries out a special shortcut given by its number. Executer_raccourci_special sorts the numbers
 * by range: scrolls, modes, then the rest, and what Agir does not know goes on to the brush
 * actions. The cursor is hidden for the whole action, except while a brush is loaded or saved. The
 * arithmetic and range tests rely on the order of the SPECIAL_ constants, so a new one must be
 * placed with care.
 */
#include "app/special_shortcuts.hpp"

#include "commands/brush/brush_actions.hpp"
#include "commands/modes/colour_tags.hpp"
#include "commands/modes/grid_dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "commands/modes/quick_shade_dialog.hpp"
#include "commands/modes/shade_editor.hpp"
#include "commands/modes/sieve_dialog.hpp"
#include "commands/modes/smooth_dialog.hpp"
#include "commands/modes/tiling_dialog.hpp"
#include "commands/modes/transparency_dialog.hpp"
#include "core/state/cursor.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/screen.hpp"
#include "core/state/shortcuts.hpp"
#include "core/ui/message_boxes.hpp"
#include "drawing/keyboard_actions.hpp"
#include "drawing/paintbrush_shapes.hpp"
#include "drawing/sieve.hpp"
#include "drawing/tools/stroke.hpp"

namespace {

// The scroll shortcuts come in three speeds of four directions.
void Faire_defiler(int shortcut)
{
    // In the order of the constants: four directions at normal speed, four fast, four slow. The
    // directions below run up, down, left, right.
    enum : int { NORMALE, RAPIDE, LENTE };
    constexpr std::array<Point, 4> directions = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    // For SPECIAL_SCROLL_UP + 6, 6 / 4 = 1 gives RAPIDE and 6 % 4 = 2 gives left.
    const int speed = (shortcut - SPECIAL_SCROLL_UP) / 4;
    const Point direction = directions[(shortcut - SPECIAL_SCROLL_UP) % 4];

    // A normal step is an eighth of the screen, or a quarter of the magnified view, and a fast one
    // is twice that.
    const int fraction = (Loupe_Mode ? 4 : 8) / (speed == RAPIDE ? 2 : 1);
    const Point view =
        Loupe_Mode ? Point{Loupe_Largeur, Loupe_Hauteur} : Point{Largeur_ecran, Hauteur_ecran};
    // On a 320 by 200 screen a normal step is 40 by 25 pixels and a fast one 80 by 50. A slow step
    // is one pixel whatever the view, and the direction then cancels one axis.
    const Point step = speed == LENTE ? Point{1, 1} : Point{view.X / fraction, view.Y / fraction};
    (Loupe_Mode ? Scroller_loupe : Scroller_ecran)(direction.X * step.X, direction.Y * step.Y);
}

void Prendre_le_pinceau_d_un_pixel()
{
    // Set before Modifier_pinceau, so that the change of size already finds the disc in place.
    Pinceau_Forme = FORME_PINCEAU_DISC;
    Modifier_pinceau(1, 1);
    Changer_la_forme_du_pinceau(FORME_PINCEAU_DISC);
}

void Agir_sur_les_modes(int shortcut)
{
    switch (shortcut) {
    case SPECIAL_SHADE_MODE: Bouton_Shade_Mode(); break;
    case SPECIAL_SHADE_MENU: Bouton_Shade_Menu(); break;
    case SPECIAL_QUICK_SHADE_MODE: Bouton_Quick_shade_Mode(); break;
    case SPECIAL_QUICK_SHADE_MENU: Bouton_Quick_shade_Menu(); break;
    case SPECIAL_STENCIL_MODE: Bouton_Stencil_Mode(); break;
    case SPECIAL_STENCIL_MENU: Bouton_Menu_Stencil(); break;
    case SPECIAL_MASK_MODE: Bouton_Mask_Mode(); break;
    case SPECIAL_MASK_MENU: Bouton_Mask_Menu(); break;
    case SPECIAL_GRID_MODE: Bouton_Snap_Mode(); break;
    case SPECIAL_GRID_MENU: Bouton_Menu_Grille(); break;
    case SPECIAL_SIEVE_MODE: Bouton_Trame_Mode(); break;
    case SPECIAL_SIEVE_MENU: Bouton_Trame_Menu(); break;
    case SPECIAL_COLORIZE_MODE: Bouton_Colorize_Mode(); break;
    case SPECIAL_COLORIZE_MENU: Bouton_Colorize_Menu(); break;
    case SPECIAL_SMOOTH_MODE: Bouton_Smooth_Mode(); break;
    case SPECIAL_SMOOTH_MENU: Bouton_Smooth_Menu(); break;
    case SPECIAL_SMEAR_MODE: Bouton_Smear_Mode(); break;
    case SPECIAL_TILING_MODE: Bouton_Tiling_Mode(); break;
    case SPECIAL_TILING_MENU: Bouton_Tiling_Menu(); break;
    // A number without a case changes no mode, but the display of the modes is still refreshed
    // below.
    default: break;
    }
    Afficher_etat_des_modes();
}

void Agir(int shortcut)
{
    switch (shortcut) {
    case SPECIAL_NEXT_FORECOLOR: Special_Next_forecolor(); break;
    case SPECIAL_PREVIOUS_FORECOLOR: Special_Previous_forecolor(); break;
    case SPECIAL_NEXT_BACKCOLOR: Special_Next_backcolor(); break;
    case SPECIAL_PREVIOUS_BACKCOLOR: Special_Previous_backcolor(); break;
    case SPECIAL_SHRINK_PAINTBRUSH: Retrecir_pinceau(); break;
    case SPECIAL_ENLARGE_PAINTBRUSH: Grossir_pinceau(); break;
    // The four shortcuts for user colours share one answer, a message that they are not available.
    case SPECIAL_NEXT_USER_FORECOLOR:
    case SPECIAL_PREVIOUS_USER_FORECOLOR:
    case SPECIAL_NEXT_USER_BACKCOLOR:
    case SPECIAL_PREVIOUS_USER_BACKCOLOR: Message_Non_disponible(); break;
    case SPECIAL_SHOW_HIDE_CURSOR: Cacher_curseur = !Cacher_curseur; break;
    case SPECIAL_DOT_PAINTBRUSH: Prendre_le_pinceau_d_un_pixel(); break;
    case SPECIAL_CONTINUOUS_DRAW: Choisir_le_dessin(OP_FREEHAND_MODE1); break;
    case SPECIAL_INVERT_SIEVE: Inverser_trame(); break;
    case SPECIAL_ZOOM_IN: Zoom(1); break;
    case SPECIAL_ZOOM_OUT: Zoom(-1); break;
    case SPECIAL_EXCLUDE_COLORS_MENU: Menu_Couleurs_exclues(); break;
    // Numbers not listed here are taken for brush actions, so a shortcut added without a case ends
    // up there.
    default: Agir_sur_la_brosse(shortcut); break;
    }
}

} // namespace

void Executer_raccourci_special(int shortcut)
{
    // These two keep the cursor, which becomes the hourglass while they work.
    if (shortcut == SPECIAL_LOAD_BRUSH || shortcut == SPECIAL_SAVE_BRUSH) {
        // Returns before Curseur_masque is made, since that object would hide the cursor until the
        // end of the function.
        Agir_sur_la_brosse(shortcut);
        return;
    }
    const Curseur_masque hidden;
    // Scrolls are tested by both ends of their range and first, so none of them can fall into the
    // open-ended test for modes that follows.
    if (shortcut >= SPECIAL_SCROLL_UP && shortcut <= SPECIAL_SCROLL_RIGHT_SLOW)
        Faire_defiler(shortcut);
    else if (shortcut >= SPECIAL_SHADE_MODE)
        Agir_sur_les_modes(shortcut);
    else
        Agir(shortcut);
}
