#include "core/screen/palette_output.hpp"

#include "core/screen/surface.hpp"

#include <SDL.h>

void Set_palette(const Fiche_palette& palette)
{
    const auto widen = [](u8 component) { return static_cast<u8>(component * 4 + component / 16); };
    std::array<SDL_Color, NB_COULEURS> colours{};
    for (int i = 0; i < NB_COULEURS; ++i)
        colours[i] = {widen(palette[i].Rouge), widen(palette[i].Vert), widen(palette[i].Bleu), 0};
    // A change of the logical palette alone does not show in a window.
    SDL_SetPalette(Ecran_SDL, SDL_LOGPAL | SDL_PHYSPAL, colours.data(), 0, NB_COULEURS);
}

void Set_color(u8 index, Fiche_couleur colour)
{
    const auto widen = [](u8 component) { return static_cast<u8>(component * 4); };
    SDL_Color entry = {widen(colour.Rouge), widen(colour.Vert), widen(colour.Bleu), 0};
    // A change of the logical palette alone would never reach the window.
    SDL_SetPalette(Ecran_SDL, SDL_LOGPAL | SDL_PHYSPAL, &entry, index, 1);
}
