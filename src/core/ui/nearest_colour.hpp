// Turning an RGB value into an entry of a palette.
#pragma once

#include "core/state/palette.hpp"

// The squared differences, weighted as the eye weighs the components.
constexpr int Distance_entre_couleurs(Fiche_couleur a, Fiche_couleur b)
{
    const int red = a.Rouge - b.Rouge;
    const int green = a.Vert - b.Vert;
    const int blue = a.Bleu - b.Bleu;
    return 30 * red * red + 59 * green * green + 11 * blue * blue;
}

// The nearest entry of Principal_Palette that Exclude_color allows. Ties go to the lowest index;
// with every entry excluded the answer is 0.
u8 Meilleure_couleur(Fiche_couleur wanted);

// The same among all the entries of this palette.
u8 Meilleure_couleur_sans_exclusion(Fiche_couleur wanted, const Fiche_palette& palette);

// The four nearest entries of this palette, nearest first.
std::array<u8, 4>
Calculer_les_4_meilleures_couleurs_pour_1_couleur_du_menu(Fiche_couleur wanted,
                                                          const Fiche_palette& palette);
