// A proportional font taken from a picture: a strip of glyphs from '!' upward, under a top row in
// which runs of magenta separate them. The bottom-left pixel gives the transparent colour.
#pragma once

#include "common/types.hpp"

#include <SDL_video.h>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vostel {

struct Liberation_de_surface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, Liberation_de_surface>;

// A run of magenta in the top row.
struct Marqueur {
    int Debut;
    int Fin; // the first column past it
};

struct Fiche_fonte_bitmap {
    Surface Image;
    std::vector<Marqueur> Marqueurs; // glyph n lies between markers n and n + 1
};

// Takes over the picture. No font when there is no picture, or not one glyph in it.
std::optional<Fiche_fonte_bitmap> Fonte_bitmap_Initialiser(Surface picture);

// Draws the text with its top-left corner at (x, y). A character that has no glyph is a blank as
// wide as the '!'.
void Fonte_bitmap_Ecrire(SDL_Surface* target, const Fiche_fonte_bitmap& font, int x, int y,
                         std::string_view text);

// How far the text advances from its first character to the place after its last.
int Fonte_bitmap_Largeur(const Fiche_fonte_bitmap& font, std::string_view text);

// The pixel value at (x, y), at any depth.
u32 Fonte_bitmap_Lire_pixel(const SDL_Surface* picture, int x, int y);

} // namespace vostel
