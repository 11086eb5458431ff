// Palettes as files hold them: red, green and blue bytes, entry after entry.
#pragma once

#include "core/state/palette.hpp"

#include <cstdio>

constexpr int OCTETS_PAR_COULEUR = 3;

// Between the 0..63 of memory and 8-bit components.
void Palette_256_to_64(Fiche_palette& palette);
void Palette_64_to_256(Fiche_palette& palette);
constexpr Fiche_couleur Couleur_256_vers_64(Fiche_couleur colour)
{
    return {static_cast<u8>(colour.Rouge >> 2), static_cast<u8>(colour.Vert >> 2),
            static_cast<u8>(colour.Bleu >> 2)};
}

// Blackens Principal_Palette if the settings ask for that before a load.
void Effacer_palette_si_demande();

enum Composantes { SUR_6_BITS, SUR_8_BITS };

// The first `count` entries of Principal_Palette, at most 256. A 6-bit component above 63 is read
// as 63.
[[nodiscard]] bool Lire_palette(FILE* file, Composantes depth, int count = NB_COULEURS);
// The same, telling how many whole entries it read before the file ran out.
[[nodiscard]] int Lire_couleurs(FILE* file, Composantes depth, int count = NB_COULEURS);
void Ecrire_palette(FILE* file, Composantes depth, int count = NB_COULEURS);
