/*
 * Carries out small commands: resizing the paintbrush, stepping the colours, scrolling the two
 * views and changing the magnifier factor. Scrolling and zooming work out the new value first and
 * return early when it changes nothing or is out of range. Otherwise the cursor stays hidden while
 * the state changes and the screen is redrawn.
 */
#include "drawing/keyboard_actions.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/paintbrush_shapes.hpp"

namespace {

// A centred shape 4 wide first goes to 5 or 3, and from there on by 2, so it stays odd. A bar
// changes in its length only.
Point Pas_de_croissance()
{
    switch (Pinceau_Forme) {
    case FORME_PINCEAU_HORIZ_BAR: return {1, 0};
    case FORME_PINCEAU_VERTICAL_BAR: return {0, 1};
    case FORME_PINCEAU_SQUARE:
    case FORME_PINCEAU_SLASH:
    case FORME_PINCEAU_BACK_SLASH:
    case FORME_PINCEAU_SIEVE_SQUARE: return {1, 1};
    // The shapes with a centre keep to odd sizes.
    default: return Pinceau_Largeur % 2 != 0 ? Point{2, 2} : Point{1, 1};
    }
}

void Redimensionner_pinceau(int direction)
{
    if (Pinceau_Forme >= FORME_PINCEAU_MISC)
        return;
    const Curseur_masque hidden;
    const Point step = Pas_de_croissance();
    Modifier_pinceau(Pinceau_Largeur + direction * step.X, Pinceau_Hauteur + direction * step.Y);
    Afficher_pinceau_dans_menu();
}

void Scroller(int& offset_x, int& offset_y, Point view_size, Point step)
{
    const Point moved = {Decalage_borne(offset_x + step.X, view_size.X, Principal_Largeur_image),
                         Decalage_borne(offset_y + step.Y, view_size.Y, Principal_Hauteur_image)};
    // At the edge of the picture the bounded offset equals the old one, and nothing is redrawn.
    if (moved == Point{offset_x, offset_y})
        return;
    const Curseur_masque hidden;
    // The references lead to the offsets of one view, which are set first so that the calls below
    // work from the new position.
    offset_x = moved.X;
    offset_y = moved.Y;
    Recadrer_les_vues();
    Afficher_ecran();
}

} // namespace

void Retrecir_pinceau()
{
    // One side above 1 is enough, so that a horizontal bar of 5 by 1 can still shrink to 4 by 1.
    if (Pinceau_Largeur > 1 || Pinceau_Hauteur > 1)
        Redimensionner_pinceau(-1);
}

void Grossir_pinceau()
{
    if (Pinceau_Largeur < COTE_MAX_PINCEAU || Pinceau_Hauteur < COTE_MAX_PINCEAU)
        Redimensionner_pinceau(1);
}

void Special_Next_forecolor()
{
    Choisir_forecolor(Fore_color + 1);
}

void Special_Previous_forecolor()
{
    Choisir_forecolor(Fore_color - 1);
}

void Special_Next_backcolor()
{
    Choisir_backcolor(Back_color + 1);
}

void Special_Previous_backcolor()
{
    Choisir_backcolor(Back_color - 1);
}

void Scroller_ecran(int dx, int dy)
{
    Scroller(Principal_Decalage_X, Principal_Decalage_Y, {Largeur_ecran, Menu_Ordonnee}, {dx, dy});
}

void Scroller_loupe(int dx, int dy)
{
    Scroller(Loupe_Decalage_X, Loupe_Decalage_Y, {Loupe_Largeur, Loupe_Hauteur}, {dx, dy});
}

void Zoom(int step)
{
    const int index = Indice_facteur_loupe() + step;
    if (index < 0 || index >= NB_FACTEURS_ZOOM)
        return;
    const Curseur_masque hidden;
    Changer_facteur_loupe(index);
    // The factor changes even while the magnifier is off; only the redraw depends on Loupe_Mode.
    if (Loupe_Mode)
        Afficher_ecran();
}
