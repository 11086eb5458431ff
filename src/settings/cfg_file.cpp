#include "settings/cfg_file.hpp"

#include "common/cfg_map.hpp"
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

// A file whose keys could not be read at start-up holds keys that this run lacks. It is the user's
// to mend with vostel, and no save replaces it.
bool CFG_a_laisser = false;
bool Dernier_CFG_illisible = false; // at its last reading, the file could not be read at all
std::vector<std::string_view> Reglages_par_defaut;

struct Lecture_CFG {
    int Resultat = SUCCES;
    bool Illisible = false;                // the file is there, but could not be read at all
    bool Touches_perdues = false;          // the file may hold keys that were not read
    std::array<bool, NB_CHUNKS> Refuses{}; // settings that the file holds, damaged, or may hold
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

// As much of the file as tells where its chunks lie.
bool Lire_le_contenu(FILE* file, std::vector<u8>& content)
{
    const i64 size = filelength(file);
    if (size < 0)
        return false;
    content.resize(std::min<i64>(size, TAILLE_MAX_CFG + 1));
    return std::fseek(file, 0, SEEK_SET) == 0 && read_bytes(file, content.data(), content.size());
}

// Lays the chunks of the file over the current state: all of them, or those of one type. Only the
// chunks that the walk trusts are read, each from the bytes that the walk saw; every other setting
// is unknown.
Lecture_CFG Lire_CFG(std::optional<u8> only)
{
    Lecture_CFG reading;
    const auto wanted = [&](u8 number) { return !only || number == *only; };
    const auto all_unknown = [&](int result) {
        reading.Resultat = result;
        reading.Touches_perdues = wanted(CHUNK_TOUCHES);
        for (u8 number = CHUNK_MODES_VIDEO; number < NB_CHUNKS; ++number)
            reading.Refuses[number] = wanted(number);
        return reading;
    };
    std::vector<u8> content;
    const Fichier file = Ouvrir_le_CFG(Resoudre_assign(FICHIER_CFG), reading.Resultat);
    if (file && !Lire_le_contenu(file.get(), content))
        reading.Resultat = ERREUR_CFG_CORROMPU;
    if (reading.Resultat != SUCCES) {
        reading.Illisible = reading.Resultat == ERREUR_CFG_CORROMPU;
        reading.Touches_perdues = reading.Illisible;
        return reading;
    }

    const Plan_CFG plan = Reperer_les_chunks(content);
    if (plan.En_tete != En_tete_CFG::BON)
        return all_unknown(plan.En_tete == En_tete_CFG::ABIME ? ERREUR_CFG_CORROMPU
                                                              : ERREUR_CFG_AUTRE_VERSION);
    const auto data = [&](const Place_chunk& place) {
        return std::span<const u8>(content).subspan(place.Debut, place.Taille);
    };
    const std::optional<Place_chunk>& keys = plan.Chunks[CHUNK_TOUCHES];
    if (wanted(CHUNK_TOUCHES)) {
        const bool read = keys && plan.Touches_fiables &&
                          Lire_touches(data(*keys), plan.Version, plan.Fin_des_touches_en_place);
        // Keys that a whole file lacks are gone, and the defaults take their place for good.
        reading.Touches_perdues = !read && (keys || !plan.Entier);
        reading.Refuses[CHUNK_TOUCHES] = !keys && plan.Entier;
    }
    // Every writer gives the file every chunk: one that is not there to be trusted is named.
    for (u8 number = CHUNK_MODES_VIDEO; number < NB_CHUNKS; ++number)
        if (wanted(number))
            reading.Refuses[number] =
                !plan.Chunks[number] || !Lire_chunk(number, data(*plan.Chunks[number]));
    if (!plan.Entier || reading.Touches_perdues ||
        std::find(reading.Refuses.begin(), reading.Refuses.end(), true) != reading.Refuses.end())
        reading.Resultat = ERREUR_CFG_CORROMPU;
    return reading;
}

using Raccourcis = std::array<u16, NB_TOUCHES>;

Raccourcis Touches_en_service()
{
    Raccourcis keys{};
    for (int record = 0; record < NB_TOUCHES; ++record)
        keys[record] = Raccourci_de_la_touche(record);
    return keys;
}

void Mettre_en_service(const Raccourcis& keys)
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
    Dernier_CFG_illisible = reading.Illisible;
    // Some keys of the file could not be read, and a mix of the user's and the defaults would
    // puzzle more than the defaults alone.
    if (CFG_a_laisser)
        Mettre_les_touches_par_defaut();
    Reglages_par_defaut.clear();
    for (u8 number = 0; number < NB_CHUNKS; ++number)
        if (reading.Refuses[number])
            Reglages_par_defaut.push_back(NOM_DU_CHUNK[number]);
    return reading.Resultat;
}

bool CFG_a_laisser_tel_quel()
{
    return CFG_a_laisser;
}

bool CFG_illisible()
{
    return Dernier_CFG_illisible;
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
    const Raccourcis in_use = Touches_en_service();
    const Lecture_CFG reading = Lire_CFG(CHUNK_TOUCHES);
    const bool keys_lost = reading.Touches_perdues;
    Dernier_CFG_illisible = reading.Illisible;
    const bool saved = !keys_lost && Remplacer_fichier(Resoudre_assign(FICHIER_CFG), Ecrire_CFG);
    Mettre_en_service(in_use);
    if (keys_lost)
        return ERREUR_CFG_CORROMPU;
    return saved ? SUCCES : ERREUR_SAUVEGARDE_CONFIG;
}
