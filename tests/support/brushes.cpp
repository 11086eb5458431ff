/*
 * Turns rows of text into the program's brush and back, one character to a pixel, through a shared
 * string in which a character's position is its colour.
 */
#include "support/brushes.hpp"

#include "core/view/picture_access.hpp"
#include "drawing/brush.hpp"

namespace {

// '.' is colour 0, 'A' is 10 and '#' is 15.
constexpr std::string_view SIGNES = ".123456789ABCDE#";

} // namespace

void Prendre_la_brosse(const Dessin& rows)
{
    Octets pixels;
    for (const std::string& row : rows)
        for (const char sign : row)
            pixels.push_back(static_cast<u8>(SIGNES.find(sign)));
    // The first row sets the width, so there must be one.
    Remplacer_la_brosse(pixels, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
}

Dessin Dessin_de_la_brosse()
{
    Dessin rows(Brosse_Hauteur);
    for (int y = 0; y < Brosse_Hauteur; ++y)
        for (int x = 0; x < Brosse_Largeur; ++x)
            rows[y] += SIGNES.at(Lit_pixel_dans_brosse(x, y));
    return rows;
}

Point Poignee()
{
    return {Brosse_Decalage_X, Brosse_Decalage_Y};
}
