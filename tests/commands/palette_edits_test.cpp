/*
 * Checks the palette operations without any window, by calling them on small prepared palettes.
 * Many tests start from a numbered palette in which a colour reveals its old index, so the result
 * can be read as a list of origins. Operations that move colours also return a table from old to
 * new entries, and following it must lead to the same colour as before. The reduction tests add a
 * histogram that says how many pixels use an entry.
 */
#include "commands/palette/palette_edits.hpp"
#include "commands/palette/palette_reduction.hpp"
#include "core/state/interface_colours.hpp"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using Couleurs = std::vector<Fiche_couleur>;
using Comptes = std::map<int, u32>;

// Every entry differs, and tells where it came from.
Fiche_palette Palette_numerotee()
{
    Fiche_palette palette{};
    // Red holds the upper four bits of the index and green the lower four: entry 200 is {12, 8,
    // 0}.
    for (int index = 0; index < NB_COULEURS; ++index)
        palette[index] = {static_cast<u8>(index / 16), static_cast<u8>(index % 16), 0};
    return palette;
}

std::vector<int> Origines(const Fiche_palette& palette, Intervalle range)
{
    // Undoes the numbering, so it is valid just for colours that come from Palette_numerotee.
    std::vector<int> origins;
    for (const Fiche_couleur colour : Tranche(palette, range))
        origins.push_back(colour.Rouge * 16 + colour.Vert);
    return origins;
}

Fiche_palette Palette_de(const Couleurs& first_entries)
{
    Fiche_palette palette{};
    std::copy(first_entries.begin(), first_entries.end(), palette.begin());
    return palette;
}

Histogramme Histogramme_de(const Comptes& used, u32 others = 0)
{
    Histogramme counts{};
    // The listed entries overwrite this default, so an explicit 0 marks an entry as unused even
    // when others is not 0.
    counts.fill(others);
    for (const auto& [index, count] : used)
        counts[index] = count;
    return counts;
}

void Verifier_que_l_aspect_est_garde(const Table_de_couleurs& table, const Fiche_palette& after)
{
    // The comparison is with a fresh numbered palette, so the operation must have been the first
    // to change the one passed in.
    const Fiche_palette before = Palette_numerotee();
    for (int index = 0; index < NB_COULEURS; ++index)
        ASSERT_EQ(after[table[index]], before[index]) << "entry " << index;
}

TEST(PaletteEdits, SpreadTruncatesTowardsTheFirstColour)
{
    Fiche_palette palette = Palette_de({{0, 63, 9}, {}, {}, {}, {63, 0, 9}, {1, 2, 3}});
    // The first step is 63 / 4 = 15.75. Cutting the change itself, not the sum, gives red 0 + 15
    // and green 63 - 15 = 48. The ranges of two entries and of one have nothing in between and
    // stay as they are.
    Degrader_palette({0, 4}, palette);
    Degrader_palette({4, 5}, palette);
    Degrader_palette({5, 5}, palette);
    EXPECT_EQ(
        palette,
        Palette_de({{0, 63, 9}, {15, 48, 9}, {31, 32, 9}, {47, 16, 9}, {63, 0, 9}, {1, 2, 3}}));
}

TEST(PaletteEdits, GreyAndNegativeChangeTheRangeAlone)
{
    Fiche_palette palette =
        Palette_de({{63, 0, 0}, {63, 0, 0}, {0, 63, 0}, {0, 10, 63}, {0, 10, 63}});
    // Channels are weighed and not averaged: red 63 gives 18 and green 63 gives 37. Equal colours
    // sit just outside both ranges to show that they are left alone.
    Griser_palette({1, 2}, palette);
    Negatif_de_palette({3, 3}, palette);
    EXPECT_EQ(palette,
              Palette_de({{63, 0, 0}, {18, 18, 18}, {37, 37, 37}, {63, 53, 0}, {0, 10, 63}}));
}

TEST(PaletteEdits, SwapRotatesOrExchangesAndItsTableKeepsTheLook)
{
    // An overlapping move rotates: block 10 to 13 placed at 12 pushes 14 and 15 down to 10 and 11.
    // Without overlap two blocks change places. A block that would run past the end is cut, so 250
    // to 255 placed at 252 moves four entries, and placed at 255 a block moves one.
    const struct {
        Intervalle Block;
        int Target;
        Intervalle Checked;
        std::vector<int> Origins;
    } cases[] = {
        {{10, 13}, 12, {9, 16}, {9, 14, 15, 10, 11, 12, 13, 16}},
        {{12, 15}, 11, {10, 16}, {10, 12, 13, 14, 15, 11, 16}},
        {{0, 1}, 2, {0, 4}, {2, 3, 0, 1, 4}},
        {{4, 5}, 0, {0, 6}, {4, 5, 2, 3, 0, 1, 6}},
        {{250, 255}, 252, {249, 255}, {249, 254, 255, 250, 251, 252, 253}},
        {{250, 254}, 255, {250, 255}, {255, 251, 252, 253, 254, 250}},
    };
    for (const auto& [block, target, checked, origins] : cases) {
        SCOPED_TRACE(testing::Message() << block.Premier << " to " << target);
        Fiche_palette palette = Palette_numerotee();
        const auto table = Swap(block.Premier, Bloc_pose_en(target, block, NB_COULEURS), palette);
        EXPECT_EQ(Origines(palette, checked), origins);
        Verifier_que_l_aspect_est_garde(table, palette);
    }
}

TEST(PaletteEdits, ReverseCopyAndZapReadThePaletteAsItWas)
{
    Fiche_palette palette = Palette_numerotee();
    Verifier_que_l_aspect_est_garde(Inverser_couleurs({253, 255}, palette), palette);
    EXPECT_EQ(Origines(palette, {252, 255}), (std::vector{252, 255, 254, 253}));

    // Source and target overlap, so entries 24 and 25 must get the old 22 and 23 and not the
    // copies just written there.
    Copier_couleurs(20, {22, 25}, palette);
    EXPECT_EQ(Origines(palette, {20, 26}), (std::vector{20, 21, 20, 21, 22, 23, 26}));

    // Entries 0 and 4 are in use and stay. An unused entry takes range colour index % 3 counted
    // from 1, so entry 5 gets 1 + 2 = 3.
    Remplir_couleurs_inutilisees({1, 3}, palette, Histogramme_de({{0, 5}, {4, 1}}));
    EXPECT_EQ(Origines(palette, {0, 7}), (std::vector{0, 2, 3, 1, 4, 3, 1, 2}));
}

TEST(PaletteEdits, SortPutsGreysFirstThenHuesFromDarkToLight)
{
    // The two near blues count as equally dark, so they keep their order from the palette, where
    // blue comes first.
    const Fiche_couleur white = {63, 63, 63}, dark_red = {20, 0, 0}, red = {63, 0, 0};
    const Fiche_couleur green = {0, 30, 0}, blue = {0, 0, 21}, blue_as_dark = {0, 0, 20};
    Fiche_palette palette = Palette_de({blue, red, green, blue_as_dark, white, dark_red});
    Trier_palette(palette);
    // Black fills the other 250 entries and sorts first, so the last seven hold one black and the
    // six colours.
    EXPECT_EQ(Couleurs(palette.end() - 7, palette.end()),
              (Couleurs{{}, white, dark_red, red, green, blue, blue_as_dark}));
}

TEST(PaletteReduction, MergesTheNearestPairIntoItsWeightedMean)
{
    // Means are cut: (0 * 1 + 10 * 3) / 4 gives 7. In the ties the channel differences add up to
    // 10 for both pairs. In the case of adding counts, {5, 0, 0} already stands for two pixels, so
    // red becomes (9 + 5 * 2) / 3 = 6. The huge counts make sums such as 40 * 2^29, which overflow
    // 32 bits.
    const Couleurs colours = {{9, 9, 9}, {0, 0, 0}, {10, 0, 0}, {40, 0, 0}, {40, 5, 5}};
    const struct {
        const char* Name;
        Comptes Used;
        int Target;
        Couleurs Result;
        std::vector<int> Places; // of the used entries
    } cases[] = {
        {"only gathers", {{2, 1}, {4, 1}}, 256, {{10, 0, 0}, {40, 5, 5}}, {0, 1}},
        {"weighs", {{1, 1}, {2, 3}, {3, 1}}, 2, {{7, 0, 0}, {40, 0, 0}}, {0, 0, 1}},
        {"a tie goes to fewer pixels",
         {{1, 2}, {2, 1}, {3, 1}, {4, 1}},
         3,
         {{0, 0, 0}, {10, 0, 0}, {40, 2, 2}},
         {0, 1, 2, 2}},
        {"then to the first pair",
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
         3,
         {{5, 0, 0}, {40, 0, 0}, {40, 5, 5}},
         {0, 0, 1, 2}},
        {"merged counts add up",
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
         2,
         {{6, 3, 3}, {40, 0, 0}},
         {0, 0, 0, 1}},
        {"a huge picture",
         {{1, 1}, {3, 1U << 29}, {4, 1U << 29}},
         2,
         {{0, 0, 0}, {40, 2, 2}},
         {0, 1, 1}},
    };
    for (const auto& [name, used, target, result, places] : cases) {
        SCOPED_TRACE(name);
        Fiche_palette palette = Palette_de(colours);
        const auto table = Reduce_palette(target, palette, Histogramme_de(used));
        EXPECT_EQ(palette, Palette_de(result));
        // The map is walked in ascending order of entries, so places must be listed in that order.
        auto place = places.begin();
        for (const auto& entry : used)
            EXPECT_EQ(table[entry.first], *place++);
    }
}

TEST(PaletteReduction, TheInterfaceTakesTheLeastUsedEntriesWhosePixelsGoToTheNearestLeft)
{
    Coul_menu_pref = {{{0, 0, 30}, {0, 0, 40}, {0, 0, 50}, {0, 0, 60}}};
    // Taken lists the replaced entries in ascending order, matching the order of the menu colours.
    // Their pixels move to the nearest entry that remains: 4 goes to 20, one step of red away, and
    // not to 3, one step of green away. Of the five unused entries in the last case, 3 is left
    // alone.
    const struct {
        Comptes Rare;
        std::vector<int> Taken;
        std::vector<int> Nearest;
    } cases[] = {
        {{}, {252, 253, 254, 255}, {236, 237, 238, 239}},
        {{{200, 1}, {17, 3}, {254, 2}}, {17, 200, 252, 254}, {1, 184, 236, 238}},
        {{{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}, {4, 5, 6, 7}, {20, 21, 22, 23}},
    };
    for (const auto& [rare, taken, nearest] : cases) {
        Fiche_palette palette = Palette_numerotee();
        Fiche_palette expected_palette = palette;
        // Entries that are not taken map to themselves.
        Table_de_couleurs expected_table = Table_identite();
        for (int rank = 0; rank < NB_COULEURS_MENU; ++rank) {
            expected_palette[taken[rank]] = Coul_menu_pref[rank];
            expected_table[taken[rank]] = nearest[rank];
        }
        EXPECT_EQ(Remettre_proprement_les_couleurs_du_menu(palette, Histogramme_de(rare, 9)),
                  expected_table);
        EXPECT_EQ(palette, expected_palette);
    }
}

} // namespace
