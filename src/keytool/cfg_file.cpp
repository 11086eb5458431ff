#include "keytool/cfg_file.hpp"

#include "common/byte_io.hpp"
#include "common/cfg_layout.hpp"
#include "common/key_codes.hpp"
#include "common/safe_replace.hpp"
#include "keytool/key_list.hpp"

#include <algorithm>
#include <new>
#include <span>
#include <unistd.h>
#include <vector>

namespace vostel {
namespace {

constexpr const char* NOM_DU_FICHIER = "pimb.cfg";
constexpr std::size_t TAILLE_FICHE_CHUNK = 3;

using Donnees = std::span<const u8>;
using Chunks = std::array<Donnees, NB_CHUNKS>; // empty for a chunk that is absent

// The file as it was read at start-up.
std::vector<u8> FichierConfig;
Chunks ChunkData; // within FichierConfig
bool Endommage = false;

u16 Mot(Donnees data, std::size_t offset)
{
    return data[offset] | data[offset + 1] << 8;
}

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

// Finds the chunks up to the end of the file, or up to the first one that is of an unknown type or
// cut short, and says whether the file is whole. Of a chunk of keys that is cut short the records
// that are there are kept; any other such chunk is taken as absent. Of two chunks of one type the
// last counts.
bool Reperer_les_chunks(Donnees file, Chunks& chunks, bool print)
{
    chunks = {};
    std::size_t offset = TAILLE_EN_TETE_CFG;
    while (offset + TAILLE_FICHE_CHUNK <= file.size()) {
        const Fiche_chunk chunk = {file[offset], Mot(file, offset + 1)};
        offset += TAILLE_FICHE_CHUNK;
        if (chunk.Numero >= NB_CHUNKS)
            return false;
        if (chunk.Taille > file.size() - offset) {
            if (chunk.Numero == CHUNK_TOUCHES)
                chunks[chunk.Numero] = file.subspan(offset);
            return false;
        }
        chunks[chunk.Numero] = file.subspan(offset, chunk.Taille);
        if (print)
            std::printf("%d %6zX %d\n", chunk.Numero, offset, chunk.Taille);
        offset += chunk.Taille;
    }
    return offset == file.size();
}

void Lire_les_touches(Donnees records, bool scancodes)
{
    for (; records.size() >= TAILLE_FICHE_TOUCHE_CFG;
         records = records.subspan(TAILLE_FICHE_TOUCHE_CFG)) {
        const int index = Indice_de_commande(Mot(records, 0));
        const u16 code = scancodes ? Touche_pour_scancode(Mot(records, 2)) : Mot(records, 2);
        // An old code that has no equivalent becomes 0, and two of those are no clash.
        if (index >= 0)
            Code_touche[index] = code == 0 ? TOUCHE_SUPPRIMEE : code;
    }
}

void Ecrire_les_touches(FILE* file)
{
    write_byte(file, CHUNK_TOUCHES);
    write_word_le(file, NB_TOUCHES * TAILLE_FICHE_TOUCHE_CFG);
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
    Endommage = !Reperer_les_chunks(FichierConfig, ChunkData, true);

    Version_CFG version{};
    std::copy_n(&FichierConfig[SIGNATURE_CFG.size()], version.size(), version.begin());
    Lire_les_touches(ChunkData[CHUNK_TOUCHES], Version_a_scancodes(version));
    return std::nullopt;
}

bool Fichier_config_endommage()
{
    return Endommage;
}

bool Enregistrer_config()
{
    // The main program may have saved its own chunks since the start, and they are kept. A file
    // that cannot be read whole now gives way to the one read at the start.
    std::vector<u8> now;
    Chunks chunks_now;
    const bool whole_now = !Lire_le_fichier(now) && now.size() >= TAILLE_EN_TETE_CFG &&
                           Reperer_les_chunks(now, chunks_now, false);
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
