#include "picture_files/median_cut.hpp"

#include <algorithm>
#include <optional>

namespace {

// What each component contributes to brightness, in thousandths.
constexpr Triplet POIDS = {299, 587, 114};

// The cluster that owns `domain`, whose pixels all lie within `bounds`. Its mean comes later.
Cluster Cluster_Analyser(const Table_occurences& counts, const Boite& domain, const Boite& bounds)
{
    i64 pixels = 0;
    Boite occupied = {bounds.Max, bounds.Min};
    Pour_chaque_cellule(bounds, [&](Triplet cell) {
        const i64 count = counts[cell];
        if (count == 0)
            return;
        pixels += count;
        for (int axis = 0; axis < NB_AXES; ++axis) {
            occupied.Min[axis] = std::min(occupied.Min[axis], cell[axis]);
            occupied.Max[axis] = std::max(occupied.Max[axis], cell[axis]);
        }
    });
    return {pixels, domain, occupied, {}};
}

// From the pixels' own colours rather than their cells' corners, so that a colour alone in its
// cell keeps its value. Rounded to the nearest.
Fiche_couleur Cluster_Calculer_moyenne(const Table_sommes& sums, const Cluster& cluster)
{
    std::array<i64, NB_AXES> totals{};
    Pour_chaque_cellule(cluster.Bornes, [&](Triplet cell) {
        for (int axis = 0; axis < NB_AXES; ++axis)
            totals[axis] += sums[cell][axis];
    });
    const i64 pixels = std::max<i64>(cluster.Occurences, 1);
    const auto mean = [&](int axis) {
        return static_cast<u8>((totals[axis] + pixels / 2) / pixels);
    };
    return {mean(AXE_ROUGE), mean(AXE_VERT), mean(AXE_BLEU)};
}

// The axis along which the box looks longest; on a tie green, then red.
int Axe_de_coupe(const Table_occurences& counts, const Boite& bounds)
{
    const auto extent = [&](int axis) {
        return ((bounds.Max[axis] - bounds.Min[axis]) << counts.Bits_perdus(axis)) * POIDS[axis];
    };
    return std::max({AXE_VERT, AXE_ROUGE, AXE_BLEU},
                    [&](int a, int b) { return extent(a) < extent(b); });
}

// The slice in which the running count reaches half of the pixels. It begins the upper half, so
// it is never the first.
int Tranche_mediane(const Table_occurences& counts, const Cluster& cluster, int axis)
{
    Boite slice = cluster.Bornes;
    i64 pixels = 0;
    for (int position = slice.Min[axis];; ++position) {
        slice.Min[axis] = slice.Max[axis] = position;
        Pour_chaque_cellule(slice, [&](Triplet cell) { pixels += counts[cell]; });
        if (pixels >= cluster.Occurences / 2)
            return std::max(position, cluster.Bornes.Min[axis] + 1);
    }
}

std::array<Cluster, 2> Cluster_Split(const Table_occurences& counts, const Cluster& cluster)
{
    const int axis = Axe_de_coupe(counts, cluster.Bornes);
    const int cut = Tranche_mediane(counts, cluster, axis);
    Cluster lower = cluster;
    Cluster upper = cluster;
    lower.Domaine.Max[axis] = lower.Bornes.Max[axis] = cut - 1;
    upper.Domaine.Min[axis] = upper.Bornes.Min[axis] = cut;
    return {Cluster_Analyser(counts, lower.Domaine, lower.Bornes),
            Cluster_Analyser(counts, upper.Domaine, upper.Bornes)};
}

// Inserts after every cluster that has as many pixels or more.
void CS_Set(Liste_clusters& clusters, const Cluster& cluster)
{
    const auto smaller = [&](const Cluster& other) {
        return other.Occurences < cluster.Occurences;
    };
    clusters.insert(std::find_if(clusters.begin(), clusters.end(), smaller), cluster);
}

// Takes out the fullest cluster that has more than one cell to share.
std::optional<Cluster> CS_Get(Liste_clusters& clusters)
{
    const auto divisible = [](const Cluster& cluster) {
        return cluster.Bornes.Min != cluster.Bornes.Max;
    };
    const auto found = std::find_if(clusters.begin(), clusters.end(), divisible);
    if (found == clusters.end())
        return std::nullopt;
    const Cluster fullest = *found;
    clusters.erase(found);
    return fullest;
}

} // namespace

Liste_clusters CS_Generer(const Table_occurences& counts, const Table_sommes& sums)
{
    Liste_clusters clusters = {Cluster_Analyser(counts, counts.Entier(), counts.Entier())};
    while (clusters.size() < NB_COULEURS) {
        const std::optional<Cluster> fullest = CS_Get(clusters);
        if (!fullest)
            break;
        for (const Cluster& half : Cluster_Split(counts, *fullest))
            CS_Set(clusters, half);
    }
    for (Cluster& cluster : clusters)
        cluster.Moyenne = Cluster_Calculer_moyenne(sums, cluster);
    return clusters;
}
