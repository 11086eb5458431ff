#include "settings/cfg_file.hpp"

#include "common/program_directory.hpp"
#include "common/safe_replace.hpp"
#include "core/screen/errors.hpp"
#include "settings/cfg_chunks.hpp"
#include "settings/shortcut_slots.hpp"

#include <optional>

namespace {

constexpr const char* FICHIER_CFG = "PROGDIR:pimb.cfg";

// A file that could not be read whole at start-up holds keys that this run lacks. It is the user's
// to mend, with vostel or by deleting it, and no save replaces it.
bool CFG_a_laisser = false;

bool Illisible(int result)
{
    return result == ERREUR_CFG_CORROMPU || result == ERREUR_CFG_AUTRE_VERSION;
}

bool Transferer_en_tete(Flux_CFG& stream, Version_CFG& version)
{
    auto signature = SIGNATURE_CFG;
    return stream.Tableau(signature) && signature == SIGNATURE_CFG && stream.Tableau(version);
}

bool Ecrire_CFG(FILE* file)
{
    Flux_CFG stream(file, Sens::ECRITURE);
    Version_CFG version = VERSION_CFG;
    bool written = Transferer_en_tete(stream, version);
    for (u8 number = 0; written && number < NB_CHUNKS; ++number)
        written = Ecrire_chunk(stream, number);
    return written;
}

// Lays the chunks of the file over the current state: all of them, or those of one type.
int Lire_CFG(std::optional<u8> only)
{
    const Fichier file = Ouvrir_en_lecture(Resoudre_assign(FICHIER_CFG));
    if (!file)
        return ERREUR_CFG_ABSENT;

    Flux_CFG stream(file.get(), Sens::LECTURE);
    Version_CFG version{};
    if (!Transferer_en_tete(stream, version))
        return ERREUR_CFG_CORROMPU;
    if (version != VERSION_CFG && !Version_a_scancodes(version))
        return ERREUR_CFG_AUTRE_VERSION;

    for (Fiche_chunk chunk; read_byte(file.get(), chunk.Numero);) {
        if (chunk.Numero >= NB_CHUNKS || !read_word_le(file.get(), chunk.Taille))
            return ERREUR_CFG_CORROMPU;
        const bool wanted = !only || chunk.Numero == *only;
        if (!(wanted ? Lire_chunk(stream, chunk, version) : skip_bytes(file.get(), chunk.Taille)))
            return ERREUR_CFG_CORROMPU;
    }
    return SUCCES;
}

using Touches_CFG = std::array<u16, NB_TOUCHES>;

Touches_CFG Touches_en_service()
{
    Touches_CFG keys{};
    for (int record = 0; record < NB_TOUCHES; ++record)
        keys[record] = Raccourci_de_la_touche(record);
    return keys;
}

void Mettre_en_service(const Touches_CFG& keys)
{
    for (int record = 0; record < NB_TOUCHES; ++record)
        Raccourci_de_la_touche(record) = keys[record];
}

} // namespace

int Charger_CFG(bool all)
{
    if (!all)
        return Lire_CFG(CHUNK_MODES_VIDEO);
    const int result = Lire_CFG(std::nullopt);
    CFG_a_laisser = Illisible(result);
    // Some keys of the file could not be read, and a mix of the user's and the defaults would
    // puzzle more than the defaults alone.
    if (CFG_a_laisser)
        Mettre_les_touches_par_defaut();
    return result;
}

bool CFG_a_laisser_tel_quel()
{
    return CFG_a_laisser;
}

int Sauver_CFG()
{
    if (CFG_a_laisser)
        return ERREUR_CFG_CORROMPU;
    // Only vostel changes keys, and it may have saved while this program ran: the keys written are
    // those that the file holds now, and those in use stay until the next start. A file whose keys
    // cannot be read is left as it is, as one found damaged at start-up.
    const Touches_CFG in_use = Touches_en_service();
    const int read = Lire_CFG(CHUNK_TOUCHES);
    const bool saved =
        !Illisible(read) && Remplacer_fichier(Resoudre_assign(FICHIER_CFG), Ecrire_CFG);
    Mettre_en_service(in_use);
    if (Illisible(read))
        return ERREUR_CFG_CORROMPU;
    return saved ? SUCCES : ERREUR_SAUVEGARDE_CONFIG;
}
