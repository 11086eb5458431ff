// Makes a pimb.cfg of the user's from random settings, damages its structure once, and checks what
// each program then holds against the settings that the user had: each is the user's, or at its
// default and named; no byte of one chunk becomes a setting of another. A save by vostel then
// leaves a file that Pimbra reads whole.
#include "cfg_readings.hpp"
#include "common/cfg_map.hpp"
#include "core/screen/errors.hpp"
#include "drawing/gradient_techniques.hpp"
#include "drawing/shade_tables.hpp"
#include "keytool/cfg_file.hpp"
#include "keytool/key_list.hpp"
#include "settings/cfg_file.hpp"
#include "support/cfg_settings.hpp"
#include "support/files.hpp"
#include "unattended.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {

// The choices that the input makes, one after the other, each below its bound, or any number for a
// bound of 0; 0 once the input is used up.
class Choix {
public:
    explicit Choix(std::span<const u8> data) : data(data) {}

    u32 Jusqu_a(u32 bound)
    {
        u32 value = 0;
        for (int byte = 0; byte < 4 && at < data.size(); ++byte)
            value = value << 8 | data[at++];
        return bound == 0 ? value : value % bound;
    }

private:
    std::span<const u8> data;
    std::size_t at = 0;
};

// Settings such as a user makes, with the small colours and empty cells that look most like the
// header of a chunk when a walk strays into them.
void Reglages_au_hasard(std::mt19937& random)
{
    const auto pick = [&](u32 bound) { return static_cast<int>(random() % bound); };
    for (int record = 0; record < NB_TOUCHES; ++record)
        if (pick(3) == 0)
            Raccourci_de_la_touche(record) = pick(4) == 0 ? SANS_RACCOURCI : random() & 0xFFFF;
    for (int index = MODE_FENETRE + 1; index < Nb_modes_video; ++index)
        if ((Mode_video[index].Etat & ETAT_MODE_FIXE) == 0 && pick(2) == 0)
            Mode_video[index].Etat = static_cast<u8>(pick(4));
    Shade_Actuel = static_cast<u8>(pick(NB_SHADES));
    for (Fiche_shade& list : Shade_Liste) {
        for (u16& cell : list.Cases) {
            const int kind = pick(4);
            cell = kind == 0   ? CASE_VIDE
                   : kind == 1 ? static_cast<u16>(pick(12))
                               : static_cast<u16>(pick(256) | (kind == 2 ? CASE_DESACTIVEE : 0));
        }
        list.Pas = static_cast<u8>(pick(256));
        list.Boucle = static_cast<u8>(pick(3));
    }
    Calculer_tables_de_shade();
    for (auto* table : {&Mask, &Stencil, &Exclude_color})
        for (u8& colour : *table)
            colour = static_cast<u8>(pick(2));
    Degrade_Courant = pick(NB_DEGRADES);
    for (Fiche_degrade& slot : Degrade_Tableau)
        slot = {static_cast<u8>(pick(256)), static_cast<u8>(pick(256)), pick(2),
                pick(MELANGE_MAX + 1), pick(3)};
    Degrade_Charger_infos_du_tableau(Degrade_Courant);
    for (u8& weight : Smooth_Matrice)
        weight = static_cast<u8>(pick(12));
    Quick_shade_Step = static_cast<u8>(1 + pick(255));
    Quick_shade_Loop = static_cast<u8>(pick(3));
    Snap_Largeur = 1 + pick(PAS_MAX_GRILLE);
    Snap_Hauteur = 1 + pick(PAS_MAX_GRILLE);
    Snap_Decalage_X = pick(Snap_Largeur);
    Snap_Decalage_Y = pick(Snap_Hauteur);
}

// Where each chunk's header lies in a file that Pimbra wrote.
std::vector<std::size_t> En_tetes_de_chunks(const Octets& file)
{
    std::vector<std::size_t> headers;
    for (std::size_t offset = TAILLE_EN_TETE_CFG; offset + TAILLE_FICHE_CHUNK <= file.size();
         offset += TAILLE_FICHE_CHUNK + (file[offset + 1] | file[offset + 2] << 8))
        headers.push_back(offset);
    return headers;
}

// One damage to the structure: a size or a type changed, or bytes cut, added or removed. Sizes and
// places are often those of chunks, where a damage is hardest to see, and bytes are often added or
// removed inside the records of keys, whose size then changes with them or not.
Octets Endommager(const Octets& sound, Choix& choice)
{
    Octets file = sound;
    const std::vector<std::size_t> headers = En_tetes_de_chunks(sound);
    const std::size_t header = headers[choice.Jusqu_a(headers.size())];
    const std::size_t keys = headers.front(); // Pimbra writes them first
    bool in_keys = false;
    const auto place = [&]() -> std::size_t {
        switch (choice.Jusqu_a(3)) {
        case 0: return headers[choice.Jusqu_a(headers.size())];
        case 1:
            in_keys = true;
            return keys + TAILLE_FICHE_CHUNK + choice.Jusqu_a(TAILLE_CHUNK_TOUCHES);
        default: return choice.Jusqu_a(file.size() + 1);
        }
    };
    // Bytes added or removed in the keys, which their size may count.
    const auto resize_keys = [&](int change) {
        if (!in_keys || choice.Jusqu_a(2) == 0)
            return;
        const u16 size = TAILLE_CHUNK_TOUCHES + change;
        file[keys + 1] = static_cast<u8>(size);
        file[keys + 2] = static_cast<u8>(size >> 8);
    };
    switch (choice.Jusqu_a(5)) {
    case 0: {
        const u16 was = file[header + 1] | file[header + 2] << 8;
        static constexpr u16 sizes[] = {0, 5, 10, 2, 8, 9, 225, 256, 804, 8209};
        u16 size = choice.Jusqu_a(2) == 0 ? sizes[choice.Jusqu_a(std::size(sizes))]
                                          : was ^ (choice.Jusqu_a(0xFFFF) + 1);
        if (size == was)
            size ^= 1;
        file[header + 1] = static_cast<u8>(size);
        file[header + 2] = static_cast<u8>(size >> 8);
        break;
    }
    case 1: file[header] = static_cast<u8>(file[header] + 1 + choice.Jusqu_a(NB_CHUNKS + 1)); break;
    case 2: file.resize(std::min(place(), file.size() - 1)); break;
    case 3: {
        const std::size_t at = place();
        Octets added(1 + choice.Jusqu_a(16));
        for (u8& byte : added)
            byte = static_cast<u8>(choice.Jusqu_a(0x100));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
        resize_keys(static_cast<int>(added.size()));
        break;
    }
    default: {
        const std::size_t at = std::min(place(), file.size() - 1);
        const std::size_t count = std::min<std::size_t>(1 + choice.Jusqu_a(16), file.size() - at);
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(at),
                   file.begin() + static_cast<std::ptrdiff_t>(at + count));
        resize_keys(-static_cast<int>(count));
    }
    }
    return file;
}

bool Nomme(const Lecture_de_pimbra& reading, u8 chunk)
{
    return std::ranges::count(reading.Noms, NOMS_DES_CHUNKS[chunk]) != 0;
}

// Each of vostel's keys is the user's or its default, and vostel counts every default that took
// the place of a user's key among the keys that it could not read.
void Exiger_les_touches_de_vostel(const Reglages_du_CFG& users, const Reglages_du_CFG& defaults)
{
    int fallen = 0;
    for (int record = 0; record < NB_TOUCHES; ++record) {
        if (vostel::Code_touche[record] == users.keys[record])
            continue;
        ++fallen;
        Exiger(vostel::Code_touche[record] == defaults.keys[record],
               "each of vostel's keys is the user's or its default");
    }
    Exiger(fallen <= NB_TOUCHES - vostel::Fichier_config_lu().Touches_lues,
           "vostel counts every key that fell back to its default");
}

void Verifier(const Octets& damaged, const Reglages_du_CFG& users, const Reglages_du_CFG& defaults)
{
    Deposer(CFG, damaged);
    const Lecture_de_pimbra pimbra = Lire_dans_pimbra();
    // What is shorter than a header is taken for no file at all, and written anew.
    if (damaged.size() < TAILLE_EN_TETE_CFG) {
        Exiger(pimbra.Resultat == ERREUR_CFG_ABSENT && !pimbra.Laisse,
               "a file cut in its header is missing");
        return;
    }
    for (u8 chunk = CHUNK_MODES_VIDEO; chunk < NB_CHUNKS; ++chunk)
        Exiger(pimbra.Valeurs.Memes(users, chunk) ||
                   (pimbra.Valeurs.Memes(defaults, chunk) && Nomme(pimbra, chunk)),
               "each setting is the user's, or its default and named");
    Exiger(pimbra.Valeurs.keys == users.keys ||
               (pimbra.Valeurs.keys == defaults.keys && (pimbra.Laisse || Nomme(pimbra, 0))),
           "Pimbra's keys are the user's, or all the defaults and said to be");

    vostel::Initialiser_liste();
    Exiger(!vostel::Interpretation_du_fichier_config(), "vostel reads what holds a header");
    // Where Pimbra refuses the keys, vostel may keep each record that it can read.
    Exiger(pimbra.Laisse || vostel::Code_touche == pimbra.Valeurs.keys,
           "vostel reads the keys that Pimbra reads");
    Exiger_les_touches_de_vostel(users, defaults);
    Exiger(vostel::Enregistrer_config(), "vostel saves");
    const Lecture_de_pimbra after_vostel = Lire_dans_pimbra();
    Exiger(after_vostel.Resultat == SUCCES && after_vostel.Noms.empty() && !after_vostel.Laisse,
           "Pimbra reads what vostel saved with no warning");
    Exiger(after_vostel.Valeurs.keys == vostel::Code_touche,
           "Pimbra reads the keys that vostel saved");
    // Opened first, vostel is the one to name what its save puts at the defaults.
    const auto& lost = vostel::Fichier_config_lu().Reglages_perdus;
    for (u8 chunk = CHUNK_MODES_VIDEO; chunk < NB_CHUNKS; ++chunk)
        Exiger(
            after_vostel.Valeurs.Memes(users, chunk) ||
                (after_vostel.Valeurs.Memes(defaults, chunk) &&
                 vostel::Fichier_config_endommage() &&
                 std::ranges::count(lost, NOMS_DES_CHUNKS[chunk]) != 0),
            "after vostel's save each setting is the user's, or its default and named by vostel");
    Exiger_les_reglages_portes_par_vostel(damaged, pimbra, after_vostel);
    Exiger(pimbra.Laisse || after_vostel.Valeurs.keys == pimbra.Valeurs.keys,
           "vostel saves the keys that Pimbra reads");

    Deposer(CFG, damaged);
    Lire_dans_pimbra();
    if (pimbra.Laisse)
        return;
    Exiger(Sauver_CFG() == SUCCES, "Pimbra saves a file whose keys it read");
    const Lecture_de_pimbra again = Lire_dans_pimbra();
    Exiger(again.Resultat == SUCCES && again.Noms.empty() && again.Valeurs == pimbra.Valeurs,
           "what Pimbra saves reads back whole, with what it read");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Demarrer_les_deux_programmes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size)
{
    Choix choice({data, size});
    // The user starts with no file, which also forgets a damaged one of the input before.
    std::remove(Dans_le_dossier(CFG).c_str());
    const Reglages_du_CFG defaults = Lire_dans_pimbra().Valeurs;
    std::mt19937 random(choice.Jusqu_a(0));
    Reglages_au_hasard(random);
    // With no file there, the save writes the keys in use.
    Exiger(Sauver_CFG() == SUCCES, "the user's settings are saved");
    const Octets sound = Lire_fichier(Dans_le_dossier(CFG));
    const Lecture_de_pimbra users = Lire_dans_pimbra();
    Exiger(users.Resultat == SUCCES && users.Noms.empty(), "the user's file reads whole");

    Verifier(Endommager(sound, choice), users.Valeurs, defaults);
    return 0;
}
