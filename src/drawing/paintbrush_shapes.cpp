/*
 * Sets the paintbrush's size and shape and draws the sprite of the shapes that have a formula.
 * Modifier_pinceau tests each cell of the sprite with Fait_partie_de_la_forme, which relies on the
 * size and handle already being stored. Changer_la_forme_du_pinceau only selects a shape and does
 * not rebuild the sprite.
 */
#include "drawing/paintbrush_shapes.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/operation.hpp"
#include "core/ui/toolbar_display.hpp"

#include <cstdlib>
#include <utility>

namespace {

bool Dans_le_disque(int x, int y)
{
    // The square root of 2, less 1, is what leaves the corners out of a disc of 3 x 3.
    const auto radius = static_cast<float>(Pinceau_Decalage_X + 0.414213562);
    const int dx = x - Pinceau_Decalage_X;
    const int dy = y - Pinceau_Decalage_Y;
    // At 5 x 5 the handle offset is 2 and the squared radius about 5.83, so (2, 1) from the centre
    // is in with 5 and the corner is out with 8.
    return static_cast<float>(dx * dx + dy * dy) < radius * radius;
}

bool Fait_partie_de_la_forme(int x, int y)
{
    const int middle = Pinceau_Largeur / 2;
    const bool even = (x + y) % 2 == 0;
    switch (Pinceau_Forme) {
    case FORME_PINCEAU_DISC: return Dans_le_disque(x, y);
    case FORME_PINCEAU_HORIZ_BAR: return y == 0;
    case FORME_PINCEAU_VERTICAL_BAR: return x == 0;
    case FORME_PINCEAU_SLASH: return x == Pinceau_Largeur - 1 - y;
    case FORME_PINCEAU_BACK_SLASH: return x == y;
    // About one cell of the disc in 8, drawn anew at each rebuild.
    case FORME_PINCEAU_RANDOM: return Dans_le_disque(x, y) && std::rand() % 8 == 0;
    case FORME_PINCEAU_CROSS_X: return x == y || x == Pinceau_Hauteur - 1 - y;
    case FORME_PINCEAU_CROSS_PLUS: return x == middle || y == middle;
    // At a width of 5, middle is 2: cell (0, 2) is in at a distance of 2, (0, 1) is out at 3.
    case FORME_PINCEAU_DIAMOND: return std::abs(x - middle) + std::abs(y - middle) <= middle;
    case FORME_PINCEAU_SIEVE_DISC: return even && Dans_le_disque(x, y);
    case FORME_PINCEAU_SIEVE_SQUARE: return even;
    default: return true;
    }
}

} // namespace

void Modifier_pinceau(int width, int height)
{
    Pinceau_Largeur = std::clamp(width, 1, COTE_MAX_PINCEAU);
    Pinceau_Hauteur = std::clamp(height, 1, COTE_MAX_PINCEAU);
    Pinceau_Decalage_X = Pinceau_Largeur / 2;
    Pinceau_Decalage_Y = Pinceau_Hauteur / 2;
    // Shapes from here on have no formula, so the sprite keeps what it holds; only size and handle
    // change.
    if (Pinceau_Forme >= FORME_PINCEAU_MISC)
        return;
    for (int y = 0; y < Pinceau_Hauteur; ++y)
        for (int x = 0; x < Pinceau_Largeur; ++x)
            Pinceau_Sprite[y * COTE_MAX_PINCEAU + x] = Fait_partie_de_la_forme(x, y) ? 1 : 0;
}

void Changer_la_forme_du_pinceau(Forme_de_pinceau shape)
{
    const Curseur_masque hidden;
    Pinceau_Forme = shape;
    // Shown before the exchanges below, while Pinceau_Forme is still the chosen shape and not the
    // point.
    Afficher_pinceau_dans_menu();

    // The fill may be the current tool, or the one that the picker or the lasso has interrupted.
    if (Operation_avant_interruption == OP_FILL || Operation_avant_interruption == OP_REMPLACER)
        Pinceau_Forme_avant_fill = std::exchange(Pinceau_Forme, FORME_PINCEAU_POINT);
    // If the picker has interrupted a fill, the shape is already with the fill and this saves the
    // point, which the fill needs back.
    if (Operation_en_cours == OP_PIPETTE)
        Pinceau_Forme_avant_pipette = std::exchange(Pinceau_Forme, FORME_PINCEAU_POINT);
    if (Operation_en_cours == OP_POLYBROSSE)
        Pinceau_Forme_avant_lasso = std::exchange(Pinceau_Forme, FORME_PINCEAU_POINT);
}
