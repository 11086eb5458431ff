/*
 * Changes a palette in place; computed components pass through Composante, which brings them
 * within range. Swap and Inverser_couleurs also apply a matching move to an identity table, so
 * that the caller can renumber pixels with it.
 */
#include "commands/palette/palette_edits.hpp"

#include "picture_files/hue_luminance.hpp"

#include <tuple>

namespace {

u8 Composante(int value)
{
    return static_cast<u8>(std::clamp(value, 0, COMPOSANTE_MAX));
}

auto Cle_de_tri(Fiche_couleur colour)
{
    const Teinte_et_luminance measures = rgb2hl(colour.Rouge, colour.Vert, colour.Bleu);
    return std::tuple(measures.Saturation != 0, measures.Teinte, measures.Luminance);
}

} // namespace

void Modifier_Rouge(int index, int value, Fiche_palette& palette)
{
    palette[index].Rouge = Composante(value);
}

void Modifier_Vert(int index, int value, Fiche_palette& palette)
{
    palette[index].Vert = Composante(value);
}

void Modifier_Bleu(int index, int value, Fiche_palette& palette)
{
    palette[index].Bleu = Composante(value);
}

void Degrader_palette(Intervalle range, Fiche_palette& palette)
{
    const Fiche_couleur first = palette[range.Premier];
    const Fiche_couleur last = palette[range.Dernier];
    for (int index = range.Premier + 1; index < range.Dernier; ++index) {
        const auto between = [&](int from, int to) {
            // Multiplying before dividing keeps the steps even: from 10 to 40 over entries 5 to 8,
            // entry 6 gets 10 + 30 * 1 / 3 = 20. The divisor cannot be zero, as the loop is empty
            // for a range of one.
            return from + (to - from) * (index - range.Premier) / (range.Dernier - range.Premier);
        };
        Modifier_Rouge(index, between(first.Rouge, last.Rouge), palette);
        Modifier_Vert(index, between(first.Vert, last.Vert), palette);
        Modifier_Bleu(index, between(first.Bleu, last.Bleu), palette);
    }
}

void Griser_palette(Intervalle range, Fiche_palette& palette)
{
    for (Fiche_couleur& colour : Tranche(palette, range)) {
        // The weights add up to 100, so white stays 63, while a pure red of 63 becomes 1890 / 100
        // = 18.
        const u8 grey = Composante((30 * colour.Rouge + 59 * colour.Vert + 11 * colour.Bleu) / 100);
        colour = {grey, grey, grey};
    }
}

void Negatif_de_palette(Intervalle range, Fiche_palette& palette)
{
    for (Fiche_couleur& colour : Tranche(palette, range))
        for (u8* component : {&colour.Rouge, &colour.Vert, &colour.Bleu})
            *component = Composante(COMPOSANTE_MAX - *component);
}

void Copier_couleurs(int source, Intervalle target, Fiche_palette& palette)
{
    // std::copy_n must not write into entries it still has to read, so overlapping blocks are read
    // from a copy.
    const Fiche_palette before = palette;
    std::copy_n(&before[source], target.Longueur(), &palette[target.Premier]);
}

void Remplir_couleurs_inutilisees(Intervalle range, Fiche_palette& palette,
                                  const Histogramme& counts)
{
    const Fiche_palette before = palette;
    // Counts from entry 0, not from the range: with a range of 16 to 18, unused entry 100 has 100
    // % 3 = 1 and takes the colour of 17. Reading the copy matters when entries of the range are
    // unused themselves.
    for (int index = 0; index < NB_COULEURS; ++index)
        if (counts[index] == 0)
            palette[index] = before[range.Premier + index % range.Longueur()];
}

void Trier_palette(Fiche_palette& palette)
{
    std::stable_sort(palette.begin(), palette.end(), [](Fiche_couleur a, Fiche_couleur b) {
        return Cle_de_tri(a) < Cle_de_tri(b);
    });
}

Table_de_couleurs Swap(int source, Intervalle target, Fiche_palette& palette)
{
    Deplacer_bloc(palette, source, target.Premier, target.Longueur());
    // The way back puts at each old index the number of its new place.
    Table_de_couleurs table = Table_identite();
    // If entry 2 moves to 5, table[2] becomes 5.
    Deplacer_bloc(table, target.Premier, source, target.Longueur());
    return table;
}

Table_de_couleurs Inverser_couleurs(Intervalle range, Fiche_palette& palette)
{
    Inverser_bloc(palette, range);
    Table_de_couleurs table = Table_identite();
    // Range 10 to 12 gives table[10] = 12 and table[12] = 10, with 11 unchanged.
    Inverser_bloc(table, range);
    return table;
}
