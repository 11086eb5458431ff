#include "settings/cfg_file.hpp"

#include "common/program_directory.hpp"
#include "common/safe_replace.hpp"
#include "core/screen/errors.hpp"
#include "settings/cfg_chunks.hpp"
#include "settings/shortcut_slots.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr const char* FICHIER_CFG = "PROGDIR:pimb.cfg";

// In order of number.
constexpr std::array<std::string_view, NB_CHUNKS> NOM_DU_CHUNK = {
    "keys",      "video modes", "shades",          "mask",        "stencil",
    "gradients", "smooth",      "excluded colors", "quick shade", "grid"};

// A file whose keys could not be read at start-up holds keys that this run lacks. It is the user's
// to mend with vostel, and no save replaces it.
bool CFG_a_laisser = false;
std::vector<std::string_view> Reglages_par_defaut;

struct Lecture_CFG {
    int Resultat = SUCCES;
    bool Touches_perdues = false; // the file may hold keys that were not read
    std::vector<u8> Chunks_refuses;
};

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

// A file that is not there, or that is too short to hold anything of the user's, is missing. One
// that is there but cannot be opened is damaged, as it may hold the user's keys. What is not a
// file at all is missing too, and the save says that it cannot be replaced.
Fichier Ouvrir_le_CFG(const std::string& path, int& result)
{
    struct stat status = {};
    result = ERREUR_CFG_ABSENT;
    if (stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            result = ERREUR_CFG_CORROMPU;
        return nullptr;
    }
    if (!S_ISREG(status.st_mode) || status.st_size < static_cast<off_t>(TAILLE_EN_TETE_CFG))
        return nullptr;
    Fichier file(std::fopen(path.c_str(), "rb"));
    result = file ? SUCCES : ERREUR_CFG_CORROMPU;
    return file;
}

// Lays the chunks of the file over the current state: all of them, or those of one type.
Lecture_CFG Lire_CFG(std::optional<u8> only)
{
    Lecture_CFG reading;
    const Fichier file = Ouvrir_le_CFG(Resoudre_assign(FICHIER_CFG), reading.Resultat);
    if (!file) {
        reading.Touches_perdues = reading.Resultat == ERREUR_CFG_CORROMPU;
        return reading;
    }
    bool keys_read = false;
    std::array<bool, NB_CHUNKS> read{};
    const auto refuse = [&](u8 number) {
        if (std::find(reading.Chunks_refuses.begin(), reading.Chunks_refuses.end(), number) ==
            reading.Chunks_refuses.end())
            reading.Chunks_refuses.push_back(number);
    };
    // What follows the damage is unknown, so every setting that was not read keeps its default.
    const auto stop = [&](int result) {
        reading.Resultat = result;
        reading.Touches_perdues = !keys_read;
        for (u8 number = CHUNK_MODES_VIDEO; number < NB_CHUNKS; ++number)
            if (!read[number] && (!only || number == *only))
                refuse(number);
        return reading;
    };

    Flux_CFG stream(file.get(), Sens::LECTURE);
    Version_CFG version{};
    if (!Transferer_en_tete(stream, version))
        return stop(ERREUR_CFG_CORROMPU);
    if (version != VERSION_CFG && !Version_a_scancodes(version))
        return stop(ERREUR_CFG_AUTRE_VERSION);

    const i64 size = filelength(file.get());
    for (Fiche_chunk chunk; read_byte(file.get(), chunk.Numero);) {
        if (chunk.Numero >= NB_CHUNKS || !read_word_le(file.get(), chunk.Taille))
            return stop(ERREUR_CFG_CORROMPU);
        const bool wanted = !only || chunk.Numero == *only;
        const i64 end = ftello(file.get()) + chunk.Taille;
        if (!wanted) {
            if (!skip_bytes(file.get(), chunk.Taille))
                return stop(ERREUR_CFG_CORROMPU);
        } else if (chunk.Numero == CHUNK_TOUCHES) {
            keys_read = Lire_chunk(stream, chunk, version);
            if (!keys_read)
                return stop(ERREUR_CFG_CORROMPU);
        } else if (Lire_chunk(stream, chunk, version)) {
            read[chunk.Numero] = true;
        } else {
            refuse(chunk.Numero);
            if (end > size || fseeko(file.get(), end, SEEK_SET) != 0)
                return stop(ERREUR_CFG_CORROMPU);
            reading.Resultat = ERREUR_CFG_CORROMPU;
        }
    }
    return reading;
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
        return Lire_CFG(CHUNK_MODES_VIDEO).Resultat;
    const Lecture_CFG reading = Lire_CFG(std::nullopt);
    CFG_a_laisser = reading.Touches_perdues;
    // Some keys of the file could not be read, and a mix of the user's and the defaults would
    // puzzle more than the defaults alone.
    if (CFG_a_laisser)
        Mettre_les_touches_par_defaut();
    Reglages_par_defaut.clear();
    for (const u8 number : reading.Chunks_refuses)
        if (std::find(Reglages_par_defaut.begin(), Reglages_par_defaut.end(),
                      NOM_DU_CHUNK[number]) == Reglages_par_defaut.end())
            Reglages_par_defaut.push_back(NOM_DU_CHUNK[number]);
    return reading.Resultat;
}

bool CFG_a_laisser_tel_quel()
{
    return CFG_a_laisser;
}

std::vector<std::string_view> Reglages_par_defaut_du_CFG()
{
    return Reglages_par_defaut;
}

int Sauver_CFG()
{
    if (CFG_a_laisser)
        return ERREUR_CFG_CORROMPU;
    // Only vostel changes keys, and it may have saved while this program ran: the keys written are
    // those that the file holds now, and those in use stay until the next start. A file whose keys
    // cannot be read is left as it is, as one found so at start-up.
    const Touches_CFG in_use = Touches_en_service();
    const bool keys_lost = Lire_CFG(CHUNK_TOUCHES).Touches_perdues;
    const bool saved = !keys_lost && Remplacer_fichier(Resoudre_assign(FICHIER_CFG), Ecrire_CFG);
    Mettre_en_service(in_use);
    if (keys_lost)
        return ERREUR_CFG_CORROMPU;
    return saved ? SUCCES : ERREUR_SAUVEGARDE_CONFIG;
}
