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

Plan_CFG Reperer_les_chunks(std::span<const u8> file)
{
    Plan_CFG plan;
    if (file.size() < TAILLE_EN_TETE_CFG ||
        !std::equal(SIGNATURE_CFG.begin(), SIGNATURE_CFG.end(), file.begin()))
        return plan;
    std::copy_n(file.begin() + SIGNATURE_CFG.size(), plan.Version.size(), plan.Version.begin());
    if (plan.Version != VERSION_CFG && !Version_a_scancodes(plan.Version)) {
        plan.En_tete = En_tete_CFG::AUTRE_VERSION;
        return plan;
    }
    plan.En_tete = En_tete_CFG::BON;

    std::size_t offset = TAILLE_EN_TETE_CFG;
    std::optional<u8> last;
    while (file.size() - offset >= TAILLE_FICHE_CHUNK) {
        const u8 type = file[offset];
        const u16 size = file[offset + 1] | file[offset + 2] << 8;
        if (type >= NB_CHUNKS || !Taille_de_chunk_possible(type, size))
            break;
        // Of two chunks of one type, either may be another chunk whose type was damaged.
        if (plan.Chunks[type]) {
            if (type != CHUNK_TOUCHES)
                plan.Chunks[type].reset();
            break;
        }
        if (size > file.size() - offset - TAILLE_FICHE_CHUNK)
            break;
        offset += TAILLE_FICHE_CHUNK;
        plan.Chunks[type] = Place_chunk{offset, size};
        last = type;
        offset += size;
    }
    plan.Entier = offset == file.size();
    if (plan.Entier)
        return plan;
    // A size that its type may have, but wrong, moves the walk into the data that follow, where it
    // stops sooner or later: the chunk walked last may be the one whose size is wrong, or one that
    // the walk found in another chunk's data. The keys are spared: they are always written first,
    // no other chunk has their size, and their records are checked one by one.
    if (last && *last != CHUNK_TOUCHES)
        plan.Chunks[*last].reset();
    // A size of 0 is one that a damage may have given any of these, and what it left out is taken
    // for chunks of their own.
    for (u8 type = CHUNK_SHADE; type < NB_CHUNKS; ++type)
        if (plan.Chunks[type] && plan.Chunks[type]->Taille == 0)
            plan.Chunks[type].reset();
    return plan;
}
