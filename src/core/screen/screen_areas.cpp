/*
 * Saves, restores and inverts rectangles through the line drivers, which do the clipping, and
 * flushes what it changes.
 */
#include "core/screen/screen_areas.hpp"

#include "core/screen/drivers.hpp"
#include "core/screen/surface.hpp"

std::vector<u8> Sauve_fond(Rectangle area)
{
    // The vector starts at zero, and pixels off the screen stay so. Restaure_fond must be given
    // the same rectangle, since the copy does not record its width.
    std::vector<u8> pixels(Nombre_de_pixels(area.Largeur, area.Hauteur));
    const Cible_de_pixels copy = {pixels.data(), area.Largeur};
    for (int row = 0; row < area.Hauteur; ++row)
        Lire_ligne(area.X, area.Y + row, area.Largeur, copy.Ligne(row));
    return pixels;
}

void Restaure_fond(const std::vector<u8>& pixels, Rectangle area)
{
    const Source_de_pixels copy = {pixels.data(), area.Largeur};
    for (int row = 0; row < area.Hauteur; ++row)
        Afficher_ligne(area.X, area.Y + row, area.Largeur, copy.Ligne(row));
    UpdateRect(area);
}

void Inverser_zone(Rectangle area)
{
    for (int y = area.Y; y < area.Fin_Y(); ++y)
        Ligne_horizontale_XOR(area.X, y, area.Largeur);
    UpdateRect(area);
}

void Inverser_contour(Rectangle area)
{
    Ligne_horizontale_XOR(area.X, area.Y, area.Largeur);
    Ligne_horizontale_XOR(area.X, area.Fin_Y() - 1, area.Largeur);
    // The verticals leave out the corners, which a second inversion would restore. At Y 10 and
    // height 5, they cover rows 11 to 13.
    Ligne_verticale_XOR(area.X, area.Y + 1, area.Hauteur - 2);
    Ligne_verticale_XOR(area.Fin_X() - 1, area.Y + 1, area.Hauteur - 2);
    UpdateRect(area);
}
