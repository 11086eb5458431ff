#include "picture_files/hue_groups.hpp"

#include "picture_files/hue_luminance.hpp"

#include <algorithm>
#include <cmath>

namespace {

// How far from the mean of its group a hue may lie when it joins.
constexpr int ECART_MAX_DE_TEINTE = 15;

struct Groupe_teintes {
    float Nb_clusters = 0;
    float Teinte_moyenne = 0;
};

using Liste_groupes = std::vector<Groupe_teintes>;

// Adds the hue to the first of the nearest groups, or to a new one. Returns that group's number.
std::size_t Rejoindre_un_groupe(Liste_groupes& groups, float hue)
{
    std::size_t nearest = groups.size();
    int nearest_distance = ECART_MAX_DE_TEINTE + 1;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const auto distance = static_cast<int>(std::abs(hue - groups[index].Teinte_moyenne));
        if (distance < nearest_distance) {
            nearest = index;
            nearest_distance = distance;
        }
    }
    auto& [count, mean] = nearest < groups.size() ? groups[nearest] : groups.emplace_back();
    mean = (mean * count + hue) / (count + 1);
    ++count;
    return nearest;
}

struct Cluster_classe {
    const Cluster* Source;
    std::size_t Groupe;
    u8 Luminance;
};

Teinte_et_luminance Cluster_Calculer_teinte(const Cluster& cluster)
{
    const auto [red, green, blue] = cluster.Moyenne;
    return rgb2hl(red, green, blue);
}

// Forms the groups, and tells where each cluster went.
std::vector<Cluster_classe> DS_Generer(const Liste_clusters& clusters, Liste_groupes& groups)
{
    std::vector<Cluster_classe> ranked;
    for (const Cluster& cluster : clusters) {
        const Teinte_et_luminance tone = Cluster_Calculer_teinte(cluster);
        ranked.push_back({&cluster, Rejoindre_un_groupe(groups, tone.Teinte), tone.Luminance});
    }
    return ranked;
}

} // namespace

Liste_clusters CS_Trier_par_chrominance(const Liste_clusters& clusters)
{
    Liste_groupes groups;
    std::vector<Cluster_classe> ranked = DS_Generer(clusters, groups);

    const auto key = [&](const Cluster_classe& entry) {
        return std::pair(static_cast<u8>(groups[entry.Groupe].Teinte_moyenne), entry.Luminance);
    };
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });

    Liste_clusters sorted;
    for (const Cluster_classe& entry : ranked)
        sorted.push_back(*entry.Source);
    return sorted;
}
