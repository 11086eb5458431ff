/*
 * Turns a colour into hue, luminance and saturation: the components are brought to 0..1, the hue
 * is found in degrees, and all three results are scaled to bytes, fractions dropped.
 */
#include "picture_files/hue_luminance.hpp"

#include <algorithm>

namespace {

constexpr double PLEINE_ECHELLE = 255;
constexpr double TOUR = 360; // degrees
constexpr double SECTEUR = TOUR / 6;

double Luminance(long double red, long double green, long double blue)
{
    // Summed in plain double precision, white would fall just short of 1.
    return static_cast<double>(0.3 * red + 0.59 * green + 0.11 * blue);
}

double Angle_de_teinte(double red, double green, double blue, double max, double spread)
{
    // 0 for the largest component and 1 for the smallest; pure green gives 2 + 1 - 1 sectors, so
    // 120 degrees and a hue of 85.
    const auto lack = [=](double component) { return (max - component) / spread; };
    double sectors = 4 + lack(green) - lack(red);
    if (red == max)
        sectors = lack(blue) - lack(green);
    else if (green == max)
        sectors = 2 + lack(red) - lack(blue);
    // Magenta comes to -1 sector, and the added turn makes it 300 degrees.
    return sectors * SECTEUR + (sectors < 0 ? TOUR : 0);
}

} // namespace

Teinte_et_luminance rgb2hl(u8 red, u8 green, u8 blue)
{
    const double r = red / PLEINE_ECHELLE;
    const double g = green / PLEINE_ECHELLE;
    const double b = blue / PLEINE_ECHELLE;
    const auto luminance = static_cast<u8>(Luminance(r, g, b) * PLEINE_ECHELLE);

    const auto [min, max] = std::minmax({r, g, b});
    const double spread = max - min;
    // Greys leave here, before the divisions by spread and, for black, by a max of 0.
    if (spread == 0)
        return {0, luminance, 0};
    return {static_cast<u8>(Angle_de_teinte(r, g, b, max, spread) * PLEINE_ECHELLE / TOUR),
            luminance, static_cast<u8>(spread / max * PLEINE_ECHELLE)};
}
