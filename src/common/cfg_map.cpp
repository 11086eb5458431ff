#include "common/cfg_map.hpp"

#include <algorithm>

bool Taille_de_chunk_possible(u8 type, u16 size)
{
    if (type == CHUNK_TOUCHES)
        return size == TAILLE_CHUNK_TOUCHES;
    if (type == CHUNK_MODES_VIDEO)
        return size % TAILLE_FICHE_MODE_CFG == 0;
    return type < NB_CHUNKS && (size == 0 || size == TAILLE_CHUNK_FIXE[type - CHUNK_SHADE]);
}

Plan_CFG Reperer_les_chunks(std::span<const u8> file, En_tetes_parcourus walked)
{
    Plan_CFG plan;
    if (file.size() < TAILLE_EN_TETE_CFG)
        return plan;
    std::copy_n(file.begin() + SIGNATURE_CFG.size(), plan.Version.size(), plan.Version.begin());
    if (!std::equal(SIGNATURE_CFG.begin(), SIGNATURE_CFG.end(), file.begin()))
        plan.En_tete = En_tete_CFG::ABIME;
    else if (plan.Version != VERSION_CFG && !Version_a_scancodes(plan.Version))
        plan.En_tete = En_tete_CFG::AUTRE_VERSION;
    else
        plan.En_tete = En_tete_CFG::BON;
    if (plan.En_tete != En_tete_CFG::BON && walked == En_tetes_parcourus::CONNUS)
        return plan;

    std::size_t offset = TAILLE_EN_TETE_CFG;
    while (file.size() - offset >= TAILLE_FICHE_CHUNK) {
        const u8 type = file[offset];
        const u16 size = file[offset + 1] | file[offset + 2] << 8;
        offset += TAILLE_FICHE_CHUNK;
        if (type >= NB_CHUNKS || plan.Chunks[type] || !Taille_de_chunk_possible(type, size) ||
            size > file.size() - offset)
            return plan;
        plan.Chunks[type] = Place_chunk{offset, size};
        offset += size;
    }
    plan.Entier = offset == file.size();
    return plan;
}
