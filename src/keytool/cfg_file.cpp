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
constexpr std::size_t TAILLE_EN_TETE = SIGNATURE_CFG.size() + VERSION_CFG.size();
constexpr std::size_t TAILLE_FICHE_CHUNK = 3;

using Donnees = std::span<const u8>;

std::vector<u8> FichierConfig;
std::array<Donnees, NB_CHUNKS> ChunkData; // within FichierConfig; empty for a chunk that is absent

u16 Mot(Donnees data, std::size_t offset)
{
    return data[offset] | data[offset + 1] << 8;
}

std::optional<std::string_view> Lire_le_fichier()
{
    const Fichier file = Ouvrir_en_lecture(NOM_DU_FICHIER);
    if (!file)
        return "pimb.cfg is missing! Please run the\nmain program to generate it.";
    const i64 size = filelength(file.get());
    if (size <= 0)
        return "pimb.cfg is empty. Please run the main\nprogram to generate it.";
    try {
        FichierConfig.resize(size);
    } catch (const std::bad_alloc&) {
        return "Out of memory when reading pimb.cfg.";
    }
    if (!read_bytes(file.get(), FichierConfig.data(), FichierConfig.size()))
        return "Error while reading pimb.cfg.";
    return std::nullopt;
}

// False when the file is cut short or holds a chunk of an unknown type. Of two chunks of one type
// the last counts.
bool Reperer_les_chunks(Donnees file)
{
    ChunkData = {};
    std::size_t offset = TAILLE_EN_TETE;
    while (offset + TAILLE_FICHE_CHUNK <= file.size()) {
        const Fiche_chunk chunk = {file[offset], Mot(file, offset + 1)};
        offset += TAILLE_FICHE_CHUNK;
        if (chunk.Numero >= NB_CHUNKS || chunk.Taille > file.size() - offset)
            return false;
        ChunkData[chunk.Numero] = file.subspan(offset, chunk.Taille);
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

void Recopier_chunk(FILE* file, u8 type)
{
    const Donnees data = ChunkData[type];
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
    if (const auto failure = Lire_le_fichier())
        return failure;
    if (!Reperer_les_chunks(FichierConfig))
        return "File pimb.cfg invalid.";

    Version_CFG version{};
    std::copy_n(&FichierConfig[SIGNATURE_CFG.size()], version.size(), version.begin());
    Lire_les_touches(ChunkData[CHUNK_TOUCHES], Version_a_scancodes(version));
    return std::nullopt;
}

bool Enregistrer_config()
{
    return Remplacer_fichier(NOM_DU_FICHIER, [](FILE* file) {
        write_bytes(file, SIGNATURE_CFG.data(), SIGNATURE_CFG.size());
        write_bytes(file, VERSION_CFG.data(), VERSION_CFG.size());
        Ecrire_les_touches(file);
        for (u8 type = CHUNK_TOUCHES + 1; type < NB_CHUNKS; ++type)
            Recopier_chunk(file, type);
        return true;
    });
}

} // namespace vostel
