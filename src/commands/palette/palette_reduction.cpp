/*
 * Edits a palette and returns the table that makes the pixels follow it. Reduce_palette gathers
 * the used colours in a working list and merges its nearest pair until the target is met,
 * renumbering the table at each merge so that it still leads from original indices to places in
 * the list. Remettre_proprement_les_couleurs_du_menu overwrites four entries and redirects only
 * those. Neither touches a pixel: the caller must apply the table, or palette and picture no
 * longer match.
 */
#include "commands/palette/palette_reduction.hpp"

#include "core/state/interface_colours.hpp"
#include "core/ui/nearest_colour.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

struct Couleur_utilisee {
    Fiche_couleur Couleur;
    u64 Pixels;
};
using Couleurs_utilisees = std::vector<Couleur_utilisee>;

int Ecart(Fiche_couleur a, Fiche_couleur b)
{
    return std::abs(a.Rouge - b.Rouge) + std::abs(a.Vert - b.Vert) + std::abs(a.Bleu - b.Bleu);
}

// The lower index first. Of pairs equally near, the one that changes the fewest pixels.
std::pair<int, int> Paire_la_plus_proche(const Couleurs_utilisees& used)
{
    std::pair<int, int> nearest;
    std::pair<int, u64> lowest_cost = {std::numeric_limits<int>::max(), 0};
    for (int i = 0; i < std::ssize(used); ++i)
        for (int j = i + 1; j < std::ssize(used); ++j) {
            // Compares by distance, then by pixels on a tie: {12, 900} beats {13, 2}.
            const std::pair cost = {Ecart(used[i].Couleur, used[j].Couleur),
                                    used[i].Pixels + used[j].Pixels};
            if (cost < lowest_cost) {
                lowest_cost = cost;
                nearest = {i, j};
            }
        }
    return nearest;
}

Couleur_utilisee Fusion(const Couleur_utilisee& a, const Couleur_utilisee& b)
{
    // 3 pixels at 100 and 1 at 200 give 500 / 4 = 125, and a fraction is rounded down. Only used
    // colours get here, so the divisor is never zero.
    const u64 pixels = a.Pixels + b.Pixels;
    const auto mean = [&](u8 Fiche_couleur::*component) {
        return static_cast<u8>(
            (a.Pixels * (a.Couleur.*component) + b.Pixels * (b.Couleur.*component)) / pixels);
    };
    return {{mean(&Fiche_couleur::Rouge), mean(&Fiche_couleur::Vert), mean(&Fiche_couleur::Bleu)},
            pixels};
}

void Fusionner_deux_couleurs(Couleurs_utilisees& used, Table_de_couleurs& table)
{
    const auto [kept, dropped] = Paire_la_plus_proche(used);
    // kept is below dropped, so the erase does not move it.
    used[kept] = Fusion(used[kept], used[dropped]);
    used.erase(used.begin() + dropped);
    // With 2 kept and 5 dropped, 5 becomes 2, 6 becomes 5 and 3 stays.
    for (u8& index : table) {
        if (index == dropped)
            index = static_cast<u8>(kept);
        else if (index > dropped)
            --index;
    }
}

// In ascending order. Among equals the end of the palette goes first.
std::array<int, NB_COULEURS_MENU> Entrees_les_moins_utilisees(const Histogramme& counts)
{
    std::array<int, NB_COULEURS_MENU> slots = {255, 254, 253, 252};
    // An entry that already holds a slot is passed over, so the four stay distinct. With no pixels
    // counted they remain 252 to 255.
    for (int& slot : slots)
        for (int entry = NB_COULEURS - 1; entry >= 0; --entry)
            if (counts[entry] < counts[slot] && std::count(slots.begin(), slots.end(), entry) == 0)
                slot = entry;
    std::sort(slots.begin(), slots.end());
    return slots;
}

} // namespace

Table_de_couleurs Reduce_palette(int target, Fiche_palette& palette, const Histogramme& counts)
{
    Table_de_couleurs table = Table_identite();
    Couleurs_utilisees used;
    for (int index = 0; index < NB_COULEURS; ++index)
        if (counts[index] != 0) {
            table[index] = static_cast<u8>(used.size());
            used.push_back({palette[index], counts[index]});
        }
    while (std::ssize(used) > target)
        Fusionner_deux_couleurs(used, table);

    palette.fill({});
    std::transform(used.begin(), used.end(), palette.begin(),
                   [](const Couleur_utilisee& entry) { return entry.Couleur; });
    return table;
}

Table_de_couleurs Remettre_proprement_les_couleurs_du_menu(Fiche_palette& palette,
                                                           const Histogramme& counts)
{
    const Fiche_palette before = palette;
    const auto entries = Entrees_les_moins_utilisees(counts);
    for (int rank = 0; rank < NB_COULEURS_MENU; ++rank)
        palette[entries[rank]] = Coul_menu_pref[rank];

    Table_de_couleurs table = Table_identite();
    // All four new colours are in place before the search, so a displaced colour may go to one of
    // them. Its old value survives only in before.
    for (const int entry : entries)
        table[entry] = Meilleure_couleur_sans_exclusion(before[entry], palette);
    return table;
}
