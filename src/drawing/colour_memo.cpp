/*
 * Keeps the palette and exclusions for which the remembered colours hold, and empties the whole
 * table as soon as either differs.
 */
#include "drawing/colour_memo.hpp"

#include "core/state/picture.hpp"

namespace {

// What the answers are true for.
Fiche_palette palette{};
Table_de_couleurs exclusions{};

} // namespace

void Reviser_memoire_des_couleurs()
{
    if (palette == Principal_Palette && exclusions == Exclude_color)
        return;
    palette = Principal_Palette;
    exclusions = Exclude_color;
    for (auto& same_red : Memoire_des_couleurs)
        same_red.fill({});
}
