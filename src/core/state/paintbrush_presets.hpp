// The 48 paintbrushes of the paintbrush menu; SPRITE_PINCEAU holds their bitmaps.
#pragma once

#include "core/state/paintbrush.hpp"

// Builds the table of preset paintbrushes at compile time: each call of add appends one shape in
// one or more sizes, so the order of the calls fixes the index of every preset. The handle is
// halved from the size, rounding down: 5 and 4 both give 2.
struct Fiche_pinceau_predefini {
    Forme_de_pinceau Pinceau_Type;
    int Pinceau_predefini_Largeur;
    int Pinceau_predefini_Hauteur;

    // The handle.
    constexpr int Pinceau_predefini_Decalage_X() const { return Pinceau_predefini_Largeur / 2; }
    constexpr int Pinceau_predefini_Decalage_Y() const { return Pinceau_predefini_Hauteur / 2; }
};

constexpr auto Pinceau_predefini = [] {
    std::array<Fiche_pinceau_predefini, NB_SPRITES_PINCEAU> presets{};
    int count = 0;
    // For a bar, size is the length: a horizontal 8 becomes 8 by 1, a vertical one 1 by 8.
    const auto add = [&](Forme_de_pinceau shape, std::initializer_list<int> sizes) {
        for (const int size : sizes)
            presets[count++] = {shape, shape == FORME_PINCEAU_VERTICAL_BAR ? 1 : size,
                                shape == FORME_PINCEAU_HORIZ_BAR ? 1 : size};
    };
    add(FORME_PINCEAU_SQUARE, {1, 2, 3, 4, 5, 7, 8, 12, 16});
    add(FORME_PINCEAU_SIEVE_SQUARE, {16});
    add(FORME_PINCEAU_DIAMOND, {15, 5});
    add(FORME_PINCEAU_DISC, {3, 4, 5, 6, 8, 10, 12, 14, 16});
    add(FORME_PINCEAU_SIEVE_DISC, {15, 11, 5});
    add(FORME_PINCEAU_HORIZ_BAR, {2, 3, 4, 8});
    add(FORME_PINCEAU_VERTICAL_BAR, {2, 3, 4, 8});
    add(FORME_PINCEAU_CROSS_X, {3, 5});
    add(FORME_PINCEAU_CROSS_PLUS, {5, 15});
    add(FORME_PINCEAU_SLASH, {2, 4, 8});
    add(FORME_PINCEAU_BACK_SLASH, {2, 4, 8});
    add(FORME_PINCEAU_RANDOM, {4, 8, 13});
    // These bring count to 48, exactly NB_SPRITES_PINCEAU; one more would not compile, one fewer
    // would leave a last entry of size 0.
    add(FORME_PINCEAU_MISC, {3, 3, 7});
    return presets;
}();
