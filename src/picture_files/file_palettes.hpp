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

// Blackens Principal_Palette if the settings ask for that before a load. Either way, no entry is
// the file's own from then on until the reader gives it again.
void Effacer_palette_si_demande();

// A reader sets an entry of Principal_Palette to a colour of the file through this, so that the
// load driver knows which entries the file gives.
void Donner_couleur(int entry, Fiche_couleur colour);
// The same for an entry derived from another one: the file gives it when it gives that one.
void Deriver_couleur(int entry, int base, Fiche_couleur colour);

enum Composantes { SUR_6_BITS, SUR_8_BITS };

// The first `count` entries of Principal_Palette, at most 256, given by the file. A 6-bit component
// above 63 is read as 63.
[[nodiscard]] bool Lire_palette(FILE* file, Composantes depth, int count = NB_COULEURS);
// The same, telling how many whole entries it read before the file ran out.
[[nodiscard]] int Lire_couleurs(FILE* file, Composantes depth, int count = NB_COULEURS);
void Ecrire_palette(FILE* file, Composantes depth, int count = NB_COULEURS);
