#include "common/cfg_map.hpp"

#include "common/cfg_keys.hpp"

#include <algorithm>
#include <vector>

bool Taille_de_chunk_possible(u8 type, u16 size)
{
    if (type == CHUNK_TOUCHES)
        return size == TAILLE_CHUNK_TOUCHES;
    if (type == CHUNK_MODES_VIDEO)
        return size % TAILLE_FICHE_MODE_CFG == 0;
    return type < NB_CHUNKS && (size == 0 || size == TAILLE_CHUNK_FIXE[type - CHUNK_SHADE]);
}

namespace {

// Takes a chunk out of those that can be trusted. The keys stay where they are, for vostel to take
// each record that it can read: their records show a shift inside them, but for one that begins
// in the last record, which only the walk can see, when it stops right after them.
void Douter(Plan_CFG& plan, u8 type, bool right_before)
{
    if (type != CHUNK_TOUCHES)
        plan.Chunks[type].reset();
    else if (right_before)
        plan.Fin_des_touches_en_place = false;
}

En_tete_CFG Lire_l_en_tete(std::span<const u8> file, Version_CFG& version)
{
    std::copy_n(file.begin() + SIGNATURE_CFG.size(), version.size(), version.begin());
    if (!std::equal(SIGNATURE_CFG.begin(), SIGNATURE_CFG.end(), file.begin()))
        return En_tete_CFG::ABIME;
    if (version != VERSION_CFG && !Version_a_scancodes(version))
        return En_tete_CFG::AUTRE_VERSION;
    return En_tete_CFG::BON;
}

// Places each chunk from the header on, up to the first that is out of place, and returns their
// types in the order of the file. Entier then tells whether the walk reached the end.
std::vector<u8> Placer_les_chunks(std::span<const u8> file, Plan_CFG& plan)
{
    std::size_t offset = TAILLE_EN_TETE_CFG;
    std::vector<u8> walked;
    while (file.size() - offset >= TAILLE_FICHE_CHUNK) {
        const u8 type = file[offset];
        const u16 size = file[offset + 1] | file[offset + 2] << 8;
        if (type >= NB_CHUNKS || !Taille_de_chunk_possible(type, size))
            break;
        // Of two chunks of one type, either may be another chunk whose type was damaged.
        if (plan.Chunks[type]) {
            Douter(plan, type, false);
            break;
        }
        if (size > file.size() - offset - TAILLE_FICHE_CHUNK)
            break;
        offset += TAILLE_FICHE_CHUNK;
        plan.Chunks[type] = Place_chunk{offset, size};
        walked.push_back(type);
        offset += size;
    }
    plan.Entier = offset == file.size();
    return walked;
}

// A file in the order that every writer gives it, but lacking chunks: it may be cut between two
// chunks, or bytes removed from a chunk's data may have made it swallow the chunks that followed.
// Either way, the chunk before the gap is not to be trusted.
void Douter_avant_les_trous(Plan_CFG& plan, const std::vector<u8>& walked)
{
    if (!std::ranges::is_sorted(walked))
        return;
    for (std::size_t index = 0; index < walked.size(); ++index) {
        const int next = index + 1 < walked.size() ? walked[index + 1] : int{NB_CHUNKS};
        if (next != walked[index] + 1)
            Douter(plan, walked[index], false);
    }
}

// A size that its type may have, but wrong, or bytes added or removed in a chunk's data, move the
// walk into the data that follow, where it stops sooner or later. Three bytes of data often look
// like the header of an empty chunk, and sometimes like that of a full one: the walk may have gone
// astray up to two chunks before it stopped, or before an empty chunk of settings or the first of
// two chunks of one type, which may be such bytes too.
void Douter_avant_la_panne(Plan_CFG& plan, const std::vector<u8>& walked)
{
    constexpr int chunks_astray = 2; // before the stop, or before a doubtful chunk
    int astray = chunks_astray;      // how many chunks before this one may lie astray
    for (auto type = walked.rbegin(); type != walked.rend(); ++type) {
        const std::optional<Place_chunk>& place = plan.Chunks[*type];
        const bool doubtful = !place || (*type >= CHUNK_SHADE && place->Taille == 0);
        if (astray > 0 || doubtful)
            Douter(plan, *type, astray == chunks_astray || doubtful);
        astray = doubtful ? chunks_astray : astray - 1;
    }
}

Plan_CFG Parcourir(std::span<const u8> file, En_tetes_parcourus headers)
{
    Plan_CFG plan;
    if (file.size() < TAILLE_EN_TETE_CFG)
        return plan;
    plan.En_tete = Lire_l_en_tete(file, plan.Version);
    if (plan.En_tete != En_tete_CFG::BON && headers == En_tetes_parcourus::CONNUS)
        return plan;
    const std::vector<u8> walked = Placer_les_chunks(file, plan);
    if (plan.Entier)
        Douter_avant_les_trous(plan, walked);
    else
        Douter_avant_la_panne(plan, walked);
    return plan;
}

// Every writer names each command once, and a record that a damage has moved no longer does: no
// key is read as 0, so a command that keeps 0 is one that the chunk left out.
bool Chaque_commande_une_fois(std::span<const u8> data, const Plan_CFG& plan)
{
    Touches_CFG named{};
    return !Lire_les_touches_du_CFG(data, plan.Version, named, Commande_inconnue::REFUSE_LE_CHUNK,
                                    plan.Fin_des_touches_en_place) ||
           std::ranges::count(named, 0) == 0;
}

} // namespace

Plan_CFG Reperer_les_chunks(std::span<const u8> file, En_tetes_parcourus headers)
{
    Plan_CFG plan = Parcourir(file, headers);
    if (const auto& keys = plan.Chunks[CHUNK_TOUCHES])
        plan.Touches_fiables =
            plan.Fin_des_touches_en_place &&
            Chaque_commande_une_fois(file.subspan(keys->Debut, keys->Taille), plan);
    return plan;
}
