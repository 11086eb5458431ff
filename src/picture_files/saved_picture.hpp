#pragma once

#include "common/pixel_buffers.hpp"

#include <bitset>
#include <span>

// What a writer saves: the main picture or the brush. The palette is Principal_Palette.
struct Image_a_sauver {
    const u8* Pixels;
    int Largeur;
    int Hauteur;

    std::span<const u8> Tout() const { return {Pixels, Nombre_de_pixels(Largeur, Hauteur)}; }
    std::span<const u8> Ligne(int y) const
    {
        return Tout().subspan(Nombre_de_pixels(Largeur, y), Largeur);
    }

    // Whether the pixels use each colour.
    std::bitset<NB_COULEURS> Couleurs_employees() const
    {
        std::bitset<NB_COULEURS> used;
        for (const u8 colour : Tout())
            used.set(colour);
        return used;
    }

    // 0 outside, for the formats that pad their rows or have a size of their own.
    u8 Lit_pixel_de_sauvegarde(int x, int y) const
    {
        return x < Largeur && y < Hauteur ? Ligne(y)[x] : 0;
    }
};
