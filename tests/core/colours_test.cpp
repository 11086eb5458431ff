/*
 * Checks the search for the nearest palette entry and the choice of the five interface colours
 * built on such likeness. The tests set global palettes and exclusions themselves before reading
 * the result.
 */
#include "core/state/graphics.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/picture.hpp"
#include "core/ui/colour_choice.hpp"
#include "core/ui/nearest_colour.hpp"

#include <gtest/gtest.h>

namespace {

std::array<int, 5> Couleurs_choisies()
{
    return {CM_Noir, CM_Blanc, CM_Clair, CM_Fonce, CM_Trans};
}

TEST(NearestColour, WeighsGreenMostAndSkipsExcludedEntries)
{
    Principal_Palette.fill({63, 63, 63});
    Principal_Palette[3] = {0, 10, 0};
    // For black, 20 of blue is nearer than 10 of green. Entries 5 and 8 tie, and the lower index
    // wins until it is excluded.
    Principal_Palette[5] = Principal_Palette[8] = {0, 0, 20};
    EXPECT_EQ(Meilleure_couleur({0, 0, 0}), 5);
    Exclude_color[5] = 1;
    EXPECT_EQ(Meilleure_couleur({0, 0, 0}), 8);
    Exclude_color.fill(1);
    EXPECT_EQ(Meilleure_couleur({0, 0, 20}), 0);
    EXPECT_EQ(Meilleure_couleur_sans_exclusion({0, 0, 20}, Principal_Palette), 5);
}

TEST(InterfaceColours, AreDistinctEvenInAFlatPaletteAndTheGraphicsFollow)
{
    // The first five values are the old interface colours and are renumbered 0 to 4; 99 is none of
    // them and stays.
    BLOCK_MENU = {0, 15, 7, 25, 1, 99};
    Calculer_couleurs_menu_optimales({});
    EXPECT_EQ(Couleurs_choisies(), (std::array{0, 1, 2, 3, 4}));
    EXPECT_EQ(std::vector(BLOCK_MENU.begin(), BLOCK_MENU.begin() + 6),
              (std::vector<u8>{0, 1, 2, 3, 4, 99}));
}

TEST(InterfaceColours, LightIsNeverDarkerThanDark)
{
    Fiche_palette palette{};
    palette[10] = Coul_menu_pref[MENU_BLANC] = {63, 63, 63};
    // The preferences are reversed, light being darker than dark, so entries 11 and 12 must change
    // places.
    palette[11] = Coul_menu_pref[MENU_CLAIR] = {20, 20, 20};
    palette[12] = Coul_menu_pref[MENU_FONCE] = {40, 40, 40};
    Calculer_couleurs_menu_optimales(palette);
    EXPECT_EQ(Couleurs_choisies(), (std::array{0, 10, 12, 11, 1}));
}

} // namespace
