/*
 * Edits the global pattern in place and converts it from and to the brush, setting any new size
 * first because Parcourir_trame goes by the current width and height.
 */
#include "commands/modes/sieve_edits.hpp"

#include "common/numbers.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/brush.hpp"
#include "drawing/sieve.hpp"

void Redimensionner_trame(Point growth, u8 fill)
{
    const Rectangle before = {0, 0, Trame_Largeur, Trame_Hauteur};
    Trame_Largeur = std::clamp(Trame_Largeur + growth.X, 1, COTE_TRAME);
    Trame_Hauteur = std::clamp(Trame_Hauteur + growth.Y, 1, COTE_TRAME);
    Parcourir_trame([=](int x, int y) {
        if (!before.Contient({x, y}))
            Case_de_trame(x, y) = fill;
    });
}

void Faire_defiler_trame(Point step)
{
    // Cells are read from a copy, since those written first would otherwise be read again as if
    // unmoved.
    const auto before = Trame;
    Parcourir_trame([&](int x, int y) {
        // With a width of 4 and a step of -1, column 0 moves to Modulo(-1, 4) = 3.
        Case_de_trame(Modulo(x + step.X, Trame_Largeur), Modulo(y + step.Y, Trame_Hauteur)) =
            before[x * COTE_TRAME + y];
    });
}

void Prendre_trame_dans_la_brosse()
{
    Trame_Largeur = Min(Brosse_Largeur, COTE_TRAME);
    Trame_Hauteur = Min(Brosse_Hauteur, COTE_TRAME);
    Parcourir_trame([](int x, int y) {
        Case_de_trame(x, y) = Lit_pixel_dans_brosse(x, y) != Back_color ? 1 : 0;
    });
}

void Transferer_trame_dans_la_brosse()
{
    std::vector<u8> pixels;
    Parcourir_trame(
        [&](int x, int y) { pixels.push_back(Effet_Trame(x, y) ? Fore_color : Back_color); });
    Remplacer_la_brosse(std::move(pixels), Trame_Largeur, Trame_Hauteur);
}
