// Pimbra at start-up, Pimbra at its save and vostel read one pimb.cfg alike, whatever its damage.
#include "common/cfg_map.hpp"
#include "common/program_directory.hpp"
#include "core/screen/errors.hpp"
#include "keytool/cfg_file.hpp"
#include "keytool/key_list.hpp"
#include "settings/cfg_file.hpp"
#include "support/cfg_settings.hpp"
#include "support/files.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <string_view>

namespace {

constexpr int FICHE_LINE = 26;
constexpr u16 TOUCHE_DE_L_UTILISATEUR = TOUCHE_CTRL | TOUCHE_SHIFT | 'k';

using Touches = std::array<u16, NB_TOUCHES>;

struct Lecture_de_pimbra {
    int Resultat;
    bool Laisse; // left as it is at the save
    std::vector<std::string_view> Noms;
    Reglages_du_CFG Valeurs;
};

struct Lecture_de_vostel {
    Touches Cles;
    bool Endommage;
};

class OneReading : public testing::Test {
protected:
    OneReading()
    {
        std::filesystem::current_path(folder.Chemin());
        Repertoire_du_programme = folder.Chemin();
    }
    ~OneReading() override { std::filesystem::current_path(previous_directory); }

    static Lecture_de_pimbra Lire_dans_pimbra()
    {
        Config_par_defaut();
        const int result = Charger_CFG(true);
        return {result, CFG_a_laisser_tel_quel(), Reglages_par_defaut_du_CFG(), Reglages_du_CFG{}};
    }

    static Lecture_de_vostel Lire_dans_vostel()
    {
        vostel::Initialiser_liste();
        testing::internal::CaptureStdout();
        const auto failure = vostel::Interpretation_du_fichier_config();
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(failure);
        return {vostel::Code_touche, vostel::Fichier_config_endommage()};
    }

    // Reads whole, and alike, in both programs.
    static void Lu_entier(const Touches& keys)
    {
        const Lecture_de_pimbra pimbra = Lire_dans_pimbra();
        EXPECT_EQ(pimbra.Resultat, SUCCES);
        EXPECT_TRUE(pimbra.Noms.empty());
        EXPECT_EQ(pimbra.Valeurs.keys, keys);
        const Lecture_de_vostel vostel = Lire_dans_vostel();
        EXPECT_FALSE(vostel.Endommage);
        EXPECT_EQ(vostel.Cles, keys);
    }

    Dossier_temporaire folder;
    std::filesystem::path previous_directory = std::filesystem::current_path();
};

// Where the header of a chunk begins, in a file as Pimbra writes it.
std::size_t Debut_du_chunk(const Octets& file, u8 type)
{
    std::size_t offset = 7;
    for (u8 before = 0; before < type; ++before)
        offset += 3 + (file[offset + 1] | file[offset + 2] << 8);
    return offset;
}

struct Degat {
    const char* Nom;
    u8 Chunk;     // the chunk that is damaged
    int Taille;   // the size that its header then says, or -1 for a file cut in its data
    bool Touches; // whether its keys are still whole
};

TEST_F(OneReading, EveryDamageGivesTheThreeReadersTheSameKeysAndSettingsAndOneSaveMendsIt)
{
    Config_par_defaut();
    const Touches default_keys = Touches_de_pimbra();
    const Reglages_du_CFG defaults;
    Raccourci_de_la_touche(FICHE_LINE) = TOUCHE_DE_L_UTILISATEUR;
    Shade_Liste[0].Pas = 3;
    Mask[1] = 1;
    Stencil[255] = 0;
    Degrade_Tableau[0].Borne_superieure = 9;
    Smooth_Matrice = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Exclude_color[5] = 1;
    Quick_shade_Step = 4;
    Snap_Largeur = 3;
    ASSERT_EQ(Sauver_CFG(), SUCCES);
    const Touches user_keys = Touches_de_pimbra();
    const Reglages_du_CFG users;
    const Octets sound = Lire_fichier("pimb.cfg");

    const Degat cases[] = {{"the mask's size loses its high bit", CHUNK_MASK, 0, true},
                           {"the keys' size is 810", CHUNK_TOUCHES, 810, false},
                           {"the keys' size is 798", CHUNK_TOUCHES, 798, false},
                           {"the mask's size is 10", CHUNK_MASK, 10, true},
                           {"the shades' size is too large", CHUNK_SHADE, 8300, true},
                           {"the shades' size is 100", CHUNK_SHADE, 100, true},
                           {"the grid's size is 100", CHUNK_GRILLE, 100, true},
                           {"a cut in the smooth", CHUNK_SMOOTH, -1, true},
                           {"a cut in the stencil", CHUNK_STENCIL, -1, true}};
    for (const auto& [name, chunk, size, keys_whole] : cases) {
        SCOPED_TRACE(name);
        const std::size_t header = Debut_du_chunk(sound, chunk);
        Octets damaged = sound;
        if (size < 0) {
            damaged.resize(header + 3 + 1);
        } else {
            damaged[header + 1] = static_cast<u8>(size);
            damaged[header + 2] = static_cast<u8>(size >> 8);
        }
        // A size that its type never has, a size of 0, or a cut, costs the two chunks before it
        // too, which may be in their places only by a wrong size.
        const bool possible = size > 0 && Taille_de_chunk_possible(chunk, size);
        const u8 first_lost = possible ? chunk : std::max(chunk - 2, 0);
        std::vector<std::string_view> lost;
        for (u8 type = std::max<u8>(first_lost, CHUNK_MODES_VIDEO); type < NB_CHUNKS; ++type)
            lost.push_back(NOMS_DES_CHUNKS[type]);

        Ecrire_fichier("pimb.cfg", damaged);
        const Lecture_de_pimbra pimbra = Lire_dans_pimbra();
        EXPECT_EQ(pimbra.Resultat, ERREUR_CFG_CORROMPU);
        EXPECT_EQ(pimbra.Valeurs.keys, keys_whole ? user_keys : default_keys);
        EXPECT_EQ(pimbra.Laisse, !keys_whole);
        EXPECT_EQ(pimbra.Noms, lost);
        for (u8 type = CHUNK_SHADE; type < NB_CHUNKS; ++type)
            EXPECT_TRUE(pimbra.Valeurs.Memes(type < first_lost ? users : defaults, type))
                << NOMS_DES_CHUNKS[type];

        const Lecture_de_vostel vostel = Lire_dans_vostel();
        EXPECT_EQ(vostel.Cles, pimbra.Valeurs.keys);
        EXPECT_TRUE(vostel.Endommage);

        // Pimbra's save reads the keys again, and mends only a file whose keys it could read.
        if (keys_whole) {
            EXPECT_EQ(Sauver_CFG(), SUCCES);
            Lu_entier(user_keys);
        } else {
            EXPECT_EQ(Sauver_CFG(), ERREUR_CFG_CORROMPU);
            EXPECT_EQ(Lire_fichier("pimb.cfg"), damaged);
        }

        Ecrire_fichier("pimb.cfg", damaged);
        Lire_dans_vostel();
        ASSERT_TRUE(vostel::Enregistrer_config());
        Lu_entier(pimbra.Valeurs.keys);
    }
}

enum Decalage { ZEROS_AJOUTES, OCTETS_REPETES, OCTETS_OTES };
constexpr const char* NOM_DU_DECALAGE[] = {"zeros inserted", "bytes repeated", "bytes removed"};

// Bytes inserted or removed inside the keys move every record after them, and mix the record where
// they are with those bytes: no hot-key may then take a key that is neither the user's nor its
// default, and vostel counts every default among the keys that it could not read.
TEST_F(OneReading, BytesInsertedOrRemovedInARecordGiveNoHotKeyAMadeUpKey)
{
    Config_par_defaut();
    const Touches default_keys = Touches_de_pimbra();
    // Each hot-key takes the default of the next, so that every key differs from its default.
    for (int record = 0; record < NB_TOUCHES; ++record)
        Raccourci_de_la_touche(record) = ConfigTouche[(record + 1) % NB_TOUCHES].Code_touche;
    ASSERT_EQ(Sauver_CFG(), SUCCES);
    const Touches user_keys = Touches_de_pimbra();
    for (int record = 0; record < NB_TOUCHES; ++record)
        ASSERT_NE(user_keys[record], default_keys[record]) << record;
    const Octets sound = Lire_fichier("pimb.cfg");
    const auto check = [&](const Touches& keys, int read, const char* whose) {
        int fallen = 0;
        for (int record = 0; record < NB_TOUCHES; ++record) {
            if (keys[record] == user_keys[record])
                continue;
            ++fallen;
            EXPECT_EQ(keys[record], default_keys[record]) << whose << ", record " << record;
        }
        EXPECT_LE(fallen, NB_TOUCHES - read) << whose;
    };

    constexpr std::size_t first_record = 7 + 3;
    for (const int record : {0, 50, NB_TOUCHES - 1})
        for (int offset = 0; offset < 6; ++offset)
            for (int count = 1; count <= 7; ++count)
                for (const Decalage kind : {ZEROS_AJOUTES, OCTETS_REPETES, OCTETS_OTES}) {
                    const auto at = static_cast<std::ptrdiff_t>(first_record + 6 * record + offset);
                    Octets damaged = sound;
                    if (kind == ZEROS_AJOUTES)
                        damaged.insert(damaged.begin() + at, count, 0);
                    else if (kind == OCTETS_REPETES)
                        damaged.insert(damaged.begin() + at, sound.begin() + at - count,
                                       sound.begin() + at);
                    else
                        damaged.erase(damaged.begin() + at, damaged.begin() + at + count);
                    SCOPED_TRACE(testing::Message() << count << " " << NOM_DU_DECALAGE[kind]
                                                    << " at " << offset << " of record " << record);
                    Ecrire_fichier("pimb.cfg", damaged);
                    const Lecture_de_pimbra pimbra = Lire_dans_pimbra();
                    EXPECT_TRUE(pimbra.Valeurs.keys == user_keys ||
                                (pimbra.Valeurs.keys == default_keys && pimbra.Laisse));
                    const Lecture_de_vostel vostel = Lire_dans_vostel();
                    const int read = vostel::Fichier_config_lu().Touches_lues;
                    check(vostel.Cles, read, "vostel");
                    // What lies before the record that was damaged, and the one before it, is kept.
                    EXPECT_GE(read, record - 1);
                    ASSERT_TRUE(vostel::Enregistrer_config());
                    const Lecture_de_pimbra after_vostel = Lire_dans_pimbra();
                    EXPECT_EQ(after_vostel.Resultat, SUCCES);
                    EXPECT_EQ(after_vostel.Valeurs.keys, vostel.Cles);
                }
}

} // namespace
