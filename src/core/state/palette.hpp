// Palettes, and the colours that the user paints with.
#pragma once

#include "common/types.hpp"

constexpr int COMPOSANTE_MAX = 63;

// Components are 0..63 in memory; 8-bit ones exist only while a file is read or written.
struct Fiche_couleur {
    u8 Rouge = 0;
    u8 Vert = 0;
    u8 Bleu = 0;

    friend constexpr bool operator==(Fiche_couleur, Fiche_couleur) = default;
};

using Fiche_palette = std::array<Fiche_couleur, NB_COULEURS>;

inline u8 Fore_color = 15; // painted by the left button
inline u8 Back_color = 0;  // painted by the right button; also the brush's transparent colour

// Non-zero: an entry that Meilleure_couleur never returns.
inline Table_de_couleurs Exclude_color{};
