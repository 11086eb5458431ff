/*
 * Times a flood fill from the top left corner, over a blank page and through two serpentines whose
 * walls run along the rows or the columns. Each serpentine is held against the blank page, so its
 * bound limits what the shape adds to the cost.
 */
#include "harness.hpp"

#include "core/state/paintbrush.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/flood_fill.hpp"

namespace {

constexpr const char* BLANK = "fill, blank picture";
constexpr const char* ROWS = "fill, serpentine of rows";
constexpr const char* COLUMNS = "fill, serpentine of columns";

// Every second line is a wall, with a gap at each end in turn.
bool Est_un_mur(int line, int along, int length)
{
    return line % 2 != 0 && along != (line % 4 == 1 ? length - 1 : 0);
}

std::function<void()> Avec_des_murs(bool (*is_wall)(int x, int y))
{
    return [=] {
        Poser_une_page_blanche();
        for (int y = 0; y < HAUTEUR_DU_BANC; ++y)
            for (int x = 0; x < LARGEUR_DU_BANC; ++x)
                Pixel_dans_ecran_courant(x, y, is_wall(x, y) ? 1 : 0);
    };
}

void Remplir_depuis_le_coin()
{
    Pinceau_X = Pinceau_Y = 0;
    Remplir(15);
}

const Mesure blank(BLANK, Poser_une_page_blanche, Remplir_depuis_le_coin);
const Borne blank_bound(BLANK, 3);

const Mesure rows(ROWS,
                  Avec_des_murs([](int x, int y) { return Est_un_mur(y, x, LARGEUR_DU_BANC); }),
                  Remplir_depuis_le_coin);
const Borne rows_bound(ROWS, 3, BLANK);

const Mesure columns(COLUMNS,
                     Avec_des_murs([](int x, int y) { return Est_un_mur(x, y, HAUTEUR_DU_BANC); }),
                     Remplir_depuis_le_coin);
const Borne columns_bound(COLUMNS, 3, BLANK);

} // namespace
