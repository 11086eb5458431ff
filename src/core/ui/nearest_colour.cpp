/*
 * Finds the palette entries closest to a colour by trying each index in turn; the public functions
 * differ in the palette and the exclusion table they hand to Chercher.
 */
#include "core/ui/nearest_colour.hpp"

#include "core/state/picture.hpp"

#include <algorithm>
#include <limits>

namespace {

u8 Chercher(Fiche_couleur wanted, const Fiche_palette& palette, const Table_de_couleurs& excluded)
{
    int best = 0;
    int best_distance = std::numeric_limits<int>::max();
    // Nothing beats a distance of 0, so the search ends there; an excluded exact match does not
    // end it.
    for (int entry = 0; entry < NB_COULEURS && best_distance != 0; ++entry) {
        const int distance = Distance_entre_couleurs(palette[entry], wanted);
        if (distance < best_distance && excluded[entry] == 0) {
            best = entry;
            best_distance = distance;
        }
    }
    return best;
}

} // namespace

u8 Meilleure_couleur(Fiche_couleur wanted)
{
    return Chercher(wanted, Principal_Palette, Exclude_color);
}

u8 Meilleure_couleur_sans_exclusion(Fiche_couleur wanted, const Fiche_palette& palette)
{
    return Chercher(wanted, palette, {});
}

std::array<u8, 4>
Calculer_les_4_meilleures_couleurs_pour_1_couleur_du_menu(Fiche_couleur wanted,
                                                          const Fiche_palette& palette)
{
    std::array<u8, 4> nearest{};
    Table_de_couleurs taken{};
    for (u8& entry : nearest) {
        entry = Chercher(wanted, palette, taken);
        // Excluding each pick makes the next search return another index, even when the palette
        // repeats a colour.
        taken[entry] = 1;
    }
    return nearest;
}
