/*
 * Cuts a picture into glyphs and writes text with them. Fonte_bitmap_Initialiser scans the top row
 * once for its markers, and these alone then give both the advance of a character and the part of
 * the picture to copy. Drawing and measuring share Glyphe_de and Chasse, so a width measured
 * beforehand agrees with what is drawn.
 */
#include "keytool/bitmap_font.hpp"

#include <cassert>
#include <cstring>

namespace vostel {
namespace {

constexpr int PREMIER_CARACTERE = '!';
constexpr int DERNIER_CARACTERE = 0x7F;

// Copies the bytes, since a pixel's address need not be aligned for Mot.
template <typename Mot>
u32 Lire_mot(const u8* bytes)
{
    Mot value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::vector<Marqueur> Chercher_les_marqueurs(const SDL_Surface* picture)
{
    const u32 magenta = SDL_MapRGB(picture->format, 255, 0, 255);
    std::vector<Marqueur> markers;
    for (int x = 0; x < picture->w; ++x) {
        const int start = x;
        // The bound is tested first, because the pixel read asserts it. The loop's own step then
        // skips only the column that ended the run, already known not to be magenta.
        while (x < picture->w && Fonte_bitmap_Lire_pixel(picture, x, 0) == magenta)
            ++x;
        if (x > start)
            markers.push_back({start, x});
    }
    return markers;
}

std::optional<int> Glyphe_de(const Fiche_fonte_bitmap& font, u8 character)
{
    // A space gives -1 and so has no glyph. 'A' gives 32 and needs markers 32 and 33, hence the
    // test on glyph + 1.
    const int glyph = character - PREMIER_CARACTERE;
    if (glyph < 0 || character > DERNIER_CARACTERE || glyph + 1 >= std::ssize(font.Marqueurs))
        return std::nullopt;
    return glyph;
}

int Chasse(const Fiche_fonte_bitmap& font, int glyph)
{
    return font.Marqueurs[glyph + 1].Debut - font.Marqueurs[glyph].Fin;
}

// A glyph carries half of the marker on either side, so that it may overhang its neighbours.
void Dessiner_glyphe(SDL_Surface* target, const Fiche_fonte_bitmap& font, int x, int y, int glyph)
{
    // With markers at 0-4 and 12-16 (ends excluded), the advance is 8 but columns 2 to 13 are
    // copied, starting 2 pixels left of x, so that column 4 falls on x.
    const Marqueur before = font.Marqueurs[glyph];
    const Marqueur after = font.Marqueurs[glyph + 1];
    const int left = (before.Debut + before.Fin) / 2;
    const int right = (after.Debut + after.Fin) / 2;
    // Kept as a fraction for odd markers: for one at 0-3 and x = 10, 8.5 is cut to 8, and column 3
    // still falls on 10.
    const double overhang = (before.Fin - before.Debut) / 2.0;

    SDL_Rect source = {static_cast<i16>(left), 1, static_cast<u16>(right - left),
                       static_cast<u16>(font.Image->h - 1)};
    SDL_Rect place = {static_cast<i16>(x - overhang), static_cast<i16>(y), 0, 0};
    SDL_BlitSurface(font.Image.get(), &source, target, &place);
}

} // namespace

std::optional<Fiche_fonte_bitmap> Fonte_bitmap_Initialiser(Surface picture)
{
    if (!picture)
        return std::nullopt;

    // The pixels are read directly, which SDL allows only between lock and unlock for some
    // surfaces.
    SDL_LockSurface(picture.get());
    std::vector<Marqueur> markers = Chercher_les_marqueurs(picture.get());
    const u32 transparent = Fonte_bitmap_Lire_pixel(picture.get(), 0, picture->h - 1);
    SDL_UnlockSurface(picture.get());
    // A glyph needs a marker on each side. Returning here frees the picture, which this function
    // owns.
    if (markers.size() < 2)
        return std::nullopt;

    SDL_SetColorKey(picture.get(), SDL_SRCCOLORKEY, transparent);
    return Fiche_fonte_bitmap{std::move(picture), std::move(markers)};
}

void Fonte_bitmap_Ecrire(SDL_Surface* target, const Fiche_fonte_bitmap& font, int x, int y,
                         std::string_view text)
{
    for (const char character : text) {
        if (x > target->w)
            break;
        const std::optional<int> glyph = Glyphe_de(font, character);
        if (glyph)
            Dessiner_glyphe(target, font, x, y, *glyph);
        // Glyph 0 exists in any font from Fonte_bitmap_Initialiser, as that demands two markers.
        x += Chasse(font, glyph.value_or(0));
    }
}

int Fonte_bitmap_Largeur(const Fiche_fonte_bitmap& font, std::string_view text)
{
    int width = 0;
    for (const char character : text)
        width += Chasse(font, Glyphe_de(font, character).value_or(0));
    return width;
}

u32 Fonte_bitmap_Lire_pixel(const SDL_Surface* picture, int x, int y)
{
    assert(x >= 0 && x < picture->w);
    const SDL_PixelFormat* format = picture->format;
    // Rows are pitch bytes apart, which may be more than the width needs.
    const int offset = y * picture->pitch + x * format->BytesPerPixel;
    const u8* pixel = static_cast<const u8*>(picture->pixels) + offset;
    switch (format->BytesPerPixel) {
    case 1: return *pixel;
    case 2: return Lire_mot<u16>(pixel);
    case 3:
        // A shift of 16 means byte 2. SDL_MapRGB rebuilds the value in the form that the search
        // for magenta compares.
        return SDL_MapRGB(format, pixel[format->Rshift / 8], pixel[format->Gshift / 8],
                          pixel[format->Bshift / 8]);
    default: return Lire_mot<u32>(pixel);
    }
}

} // namespace vostel
