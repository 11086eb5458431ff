/*
 * Keeps pictures as one run of palette indexes and paints them onto each other. Remplir builds a
 * solid shape for Tamponner, which recolours a copy and leaves the copying to Poser.
 */
#include "drawing.hpp"

Dessin::Dessin(int width, int height, u8 colour)
    : Largeur(width), Hauteur(height), Pixels(width * height, colour)
{
}

u8 Dessin::Lire(int x, int y) const
{
    return Cadre().Contient({x, y}) ? Pixels[y * Largeur + x] : 0;
}

void Dessin::Remplir(Rectangle area, u8 colour)
{
    Tamponner(Dessin(area.Largeur, area.Hauteur, 1), area.Coin(), colour);
}

void Dessin::Poser(const Dessin& other, Point corner, u8 skipped)
{
    for (int y = 0; y < other.Hauteur; ++y)
        for (int x = 0; x < other.Largeur; ++x)
            if (other.Lire(x, y) != skipped)
                (*this)(corner.X + x, corner.Y + y) = other.Lire(x, y);
}

void Dessin::Tamponner(const Dessin& shape, Point corner, u8 colour)
{
    // Flipping the lowest bit always gives a value other than colour (15 gives 14, 0 gives 1), so
    // colour 0 can be painted too.
    const u8 skipped = colour ^ 1;
    Dessin inked = shape;
    for (u8& pixel : inked.Pixels)
        pixel = pixel != 0 ? colour : skipped;
    Poser(inked, corner, skipped);
}

void Ajouter(Octets& output, const Octets& bytes)
{
    output.insert(output.end(), bytes.begin(), bytes.end());
}

void Ajouter_en_bits(Octets& output, const Dessin& picture, int row_bytes)
{
    for (int y = 0; y < picture.Hauteur; ++y) {
        u32 bits = 0;
        // Columns past the right edge read as 0. The u32 holds at most 4 row bytes; with 2, pixels
        // 8 to 15 go out before pixels 0 to 7.
        for (int x = 0; x < row_bytes * 8; ++x)
            bits = bits << 1 | (picture.Lire(x, y) != 0);
        for (int byte = 0; byte < row_bytes; ++byte)
            output.push_back(static_cast<u8>(bits >> byte * 8));
    }
}
