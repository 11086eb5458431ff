#include "keytool/cfg_file.hpp"

#include "common/byte_io.hpp"
#include "common/cfg_keys.hpp"
#include "common/cfg_map.hpp"
#include "common/safe_replace.hpp"
#include "keytool/key_list.hpp"

#include <algorithm>
#include <new>
#include <numeric>
#include <span>
#include <unistd.h>
#include <vector>

namespace vostel {
namespace {

constexpr const char* NOM_DU_FICHIER = "pimb.cfg";

using Donnees = std::span<const u8>;
using Chunks = std::array<Donnees, NB_CHUNKS>; // with no data for a chunk that was not found

// The file as it was read at start-up.
std::vector<u8> FichierConfig;
Chunks ChunkData; // within FichierConfig
bool Endommage = false;
Lecture_du_fichier Lu;

std::optional<std::string_view> Lire_le_fichier(std::vector<u8>& content)
{
    const Fichier file = Ouvrir_en_lecture(NOM_DU_FICHIER);
    if (!file && access(NOM_DU_FICHIER, F_OK) == 0)
        return "Error while reading pimb.cfg.";
    if (!file)
        return "pimb.cfg is missing! Please run the\nmain program to generate it.";
    const i64 size = filelength(file.get());
    if (size <= 0)
        return "pimb.cfg is empty. Please run the main\nprogram to generate it.";
    try {
        content.resize(size);
    } catch (const std::bad_alloc&) {
        return "Out of memory when reading pimb.cfg.";
    }
    if (!read_bytes(file.get(), content.data(), content.size()))
        return "Error while reading pimb.cfg.";
    return std::nullopt;
}

// The chunks that lie before the first damage, behind any header. Whether the file is whole, its
// header sound, is in the plan.
Plan_CFG Trouver_les_chunks(Donnees file, Chunks& chunks)
{
    const Plan_CFG plan = Reperer_les_chunks(file, En_tetes_parcourus::TOUS);
    chunks = {};
    for (u8 type = 0; type < NB_CHUNKS; ++type)
        if (const auto& place = plan.Chunks[type])
            chunks[type] = file.subspan(place->Debut, place->Taille);
    return plan;
}

bool Entier(const Plan_CFG& plan)
{
    return plan.En_tete == En_tete_CFG::BON && plan.Entier && plan.Touches_fiables;
}

// One line for each chunk found, in the order of the file: its type, where its data begins and
// its size.
void Afficher_les_chunks(Donnees file, const Chunks& chunks)
{
    std::array<u8, NB_CHUNKS> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](u8 first, u8 second) { return chunks[first].data() < chunks[second].data(); });
    for (const u8 type : order)
        if (chunks[type].data() != nullptr)
            std::printf("%d %6zX %zu\n", type,
                        static_cast<std::size_t>(chunks[type].data() - file.data()),
                        chunks[type].size());
}

void Ecrire_les_touches(FILE* file)
{
    write_byte(file, CHUNK_TOUCHES);
    write_word_le(file, TAILLE_CHUNK_TOUCHES);
    for (int index = 0; index < NB_TOUCHES; ++index) {
        write_word_le(file, ConfigTouche[index].Numero_commande);
        write_word_le(file, Code_touche[index]);
        write_word_le(file, RESERVE_FICHE_TOUCHE_CFG);
    }
}

void Recopier_chunk(FILE* file, u8 type, Donnees data)
{
    write_byte(file, type);
    write_word_le(file, data.size());
    if (!data.empty())
        write_bytes(file, data.data(), data.size());
}

} // namespace

bool Verifier_ecriture_possible()
{
    return access("./", W_OK) == 0;
}

std::optional<std::string_view> Interpretation_du_fichier_config()
{
    if (const auto failure = Lire_le_fichier(FichierConfig))
        return failure;
    if (FichierConfig.size() < TAILLE_EN_TETE_CFG)
        return "File pimb.cfg invalid.";
    const Plan_CFG plan = Trouver_les_chunks(FichierConfig, ChunkData);
    Afficher_les_chunks(FichierConfig, ChunkData);
    // A record that names no command, or may hold a shift, is skipped, so that a save keeps the
    // keys of the others.
    const Donnees keys = ChunkData[CHUNK_TOUCHES];
    Lu = {plan.En_tete,
          Entier(plan),
          std::ranges::any_of(ChunkData, [](Donnees data) { return data.data() != nullptr; }),
          0,
          {}};
    for (u8 type = CHUNK_TOUCHES + 1; type < NB_CHUNKS; ++type)
        if (!plan.Chunks[type])
            Lu.Reglages_perdus.push_back(NOM_DU_CHUNK[type]);
    const Touches_lues read =
        keys.data() == nullptr
            ? Touches_lues{}
            : Lire_les_touches_du_CFG(keys, plan.Version, Code_touche, Commande_inconnue::SAUTEE,
                                      plan.Fin_des_touches_en_place)
                  .value_or(Touches_lues{});
    Lu.Touches_lues = read.Donnees;
    Endommage = !Lu.Entier || read.Sautees > 0 || !Lu.Reglages_perdus.empty();
    return std::nullopt;
}

bool Fichier_config_endommage()
{
    return Endommage;
}

const Lecture_du_fichier& Fichier_config_lu()
{
    return Lu;
}

bool Enregistrer_config()
{
    // The main program may have saved its own chunks since the start, and they are kept. A file
    // that cannot be read whole now gives way to the one read at the start.
    std::vector<u8> now;
    Chunks chunks_now;
    const bool whole_now = !Lire_le_fichier(now) && Entier(Trouver_les_chunks(now, chunks_now));
    const Chunks& chunks = whole_now ? chunks_now : ChunkData;
    return Remplacer_fichier(NOM_DU_FICHIER, [&](FILE* file) {
        write_bytes(file, SIGNATURE_CFG.data(), SIGNATURE_CFG.size());
        write_bytes(file, VERSION_CFG.data(), VERSION_CFG.size());
        Ecrire_les_touches(file);
        for (u8 type = CHUNK_TOUCHES + 1; type < NB_CHUNKS; ++type)
            Recopier_chunk(file, type, chunks[type]);
        return true;
    });
}

} // namespace vostel
