/*
 * Builds settings files byte by byte or saves them with Sauver_CFG, loads them with Charger_CFG,
 * and compares the program's global settings before and after. Etat takes a snapshot of those
 * globals, and Tout_modifier moves them away from their defaults. The tests of damage mostly start
 * from a saved file and change or cut it at an offset added up from the chunk sizes. As the
 * settings are globals, a test that loads several files often resets them before each load.
 */
#include "settings/cfg_file.hpp"

#include "common/cfg_layout.hpp"
#include "core/state/shortcuts.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/gradient_techniques.hpp"
#include "drawing/shade_tables.hpp"
#include "settings/settings_folder.hpp"
#include "settings/shortcut_slots.hpp"

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <unistd.h>

using testing::ElementsAre;

namespace {

// Three signature bytes, then four of version. The tests below load a file with 96 in place of 97
// as the older version, and expect one with 98 to be refused.
const Octets EN_TETE = {'C', 'F', 'G', 2, 0, 97, 0};

Octets operator+(Octets first, const Octets& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A chunk is its number, the size of its data with the low byte first, then the data: two bytes in
// chunk 3 give 3, 2, 0 and the two bytes. The size has 16 bits, so the data must stay below 65536
// bytes.
Octets Chunk(u8 number, const Octets& data)
{
    return Octets{number, static_cast<u8>(data.size()), static_cast<u8>(data.size() >> 8)} + data;
}

Octets Mot(u16 value)
{
    return {static_cast<u8>(value), static_cast<u8>(value >> 8)};
}

// A record of the keys chunk.
Octets Fiche_touche_CFG(int record, u16 code)
{
    // Three words make a record of 6 bytes, so the 804 bytes of the keys chunk are 134 records.
    return Mot(ConfigTouche[record].Numero_commande) + Mot(code) + Mot(RESERVE_FICHE_TOUCHE_CFG);
}

// A whole chunk of keys: the default keys, but for the records given.
Octets Chunk_de_touches(const std::map<int, u16>& changed)
{
    Octets records;
    for (int record = 0; record < NB_TOUCHES; ++record)
        records = records + Fiche_touche_CFG(record, changed.contains(record)
                                                         ? changed.at(record)
                                                         : ConfigTouche[record].Code_touche);
    return Chunk(CHUNK_TOUCHES, records);
}

// A file as vostel writes it when it found no settings: the keys, then nine empty chunks, but for
// the chunks given.
Octets Sans_reglages(const std::map<u8, Octets>& chunks = {}, const Octets& header = EN_TETE)
{
    Octets file = header + Chunk_de_touches({});
    // An entry for the keys is a whole chunk with its header, as Chunk_de_touches returns it,
    // while the other entries are data only and get their header in the loop.
    if (chunks.contains(CHUNK_TOUCHES))
        file = header + chunks.at(CHUNK_TOUCHES);
    for (u8 number = CHUNK_MODES_VIDEO; number < NB_CHUNKS; ++number)
        file = file + Chunk(number, chunks.contains(number) ? chunks.at(number) : Octets{});
    return file;
}

// The records of ConfigTouche for Undo and Redo.
constexpr int FICHE_UNDO = 106;
constexpr int FICHE_REDO = 107;

// Everything that the file holds or that follows from it.
auto Etat()
{
    std::vector<int> keys_and_ratings;
    for (int record = 0; record < NB_TOUCHES; ++record)
        keys_and_ratings.push_back(Raccourci_de_la_touche(record));
    for (const Fiche_mode_video& mode : Mode_video)
        keys_and_ratings.push_back(mode.Etat);
    // Later tests pick parts by position, such as std::get<2> for Shade_Liste or std::get<12> for
    // Exclude_color, so a new member belongs at the end. The tuple holds copies, which later
    // changes to the globals do not reach.
    return std::tuple(keys_and_ratings, Shade_Actuel, Shade_Liste, Shade_Table_gauche,
                      Shade_Table_droite, Mask, Stencil, Degrade_Courant, Degrade_Tableau,
                      Degrade_Borne_Superieure, Traiter_degrade, Smooth_Matrice, Exclude_color,
                      Quick_shade_Step, Quick_shade_Loop, Snap_Largeur, Snap_Hauteur,
                      Snap_Decalage_X, Snap_Decalage_Y);
}

// Changes settings of all ten chunks, often at or near the last index of an array, so that data
// read short or shifted shows in Etat.
void Tout_modifier()
{
    for (int record = 0; record < NB_TOUCHES; ++record)
        Raccourci_de_la_touche(record) = static_cast<u16>(0x1200 + record);
    Mode_video[1].Etat = ETAT_MODE_MARQUE;
    Mode_video[2].Etat = ETAT_MODE_NON_SUPPORTE;
    Shade_Actuel = 7;
    Shade_Liste[7] = {{9, 8, 7, CASE_DESACTIVEE | 6, CASE_VIDE}, 2, MODE_SHADE_LOOP};
    Calculer_tables_de_shade();
    Degrade_Courant = 15;
    Degrade_Tableau[15] = {10, 200, 1, MELANGE_MAX, DEGRADE_DE_TRAMES_ETENDUES};
    // Etat also compares what follows from the current gradient, so this call must come after the
    // entry is set; loading the saved file has to arrive at the same state.
    Degrade_Charger_infos_du_tableau(15);
    Mask[255] = 1;
    Stencil[254] = 0;
    Exclude_color[253] = 1;
    Smooth_Matrice = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Quick_shade_Step = 200;
    Quick_shade_Loop = MODE_SHADE_NO_SAT;
    Snap_Largeur = 80;
    Snap_Hauteur = 11;
    Snap_Decalage_X = 79;
    Snap_Decalage_Y = 3;
}

// Gives each test its own start from the defaults. Charger puts bytes in the file and reads them,
// and Sauver writes the file and returns its bytes, so a test can save, change the bytes and load
// them again.
class CfgFile : public Dossier_de_reglages {
protected:
    // As the program starts in an empty folder: the defaults, no file read and none to leave alone.
    CfgFile()
    {
        Config_par_defaut();
        Charger_CFG(true);
    }

    int Charger(const Octets& content, bool all = true)
    {
        Ecrire_fichier(path, content);
        return Charger_CFG(all);
    }

    Octets Sauver()
    {
        // An EXPECT, since GoogleTest's ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_EQ(Sauver_CFG(), SUCCES);
        return Lire_fichier(path);
    }

    const std::string path = folder / "pimb.cfg";
};

TEST_F(CfgFile, TheDefaultsGiveEveryHotKeyAPlaceOfItsOwn)
{
    std::set<const u16*> places;
    // The set holds addresses, so two records that shared one variable would leave it smaller than
    // NB_TOUCHES.
    for (int record = 0; record < NB_TOUCHES; ++record)
        places.insert(&Raccourci_de_la_touche(record));
    EXPECT_EQ(places.size(), NB_TOUCHES);
    EXPECT_THAT(Config_Touche, testing::Each(testing::Ne(0)));
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_UP], SDLK_UP);
    EXPECT_EQ(Config_Touche[SPECIAL_ENLARGE_PAINTBRUSH], '.');
    EXPECT_EQ(Bouton[BOUTON_UNDO].Raccourci_gauche, 'u');
    EXPECT_EQ(Bouton[BOUTON_UNDO].Raccourci_droite, TOUCHE_SHIFT | 'u');
    EXPECT_EQ(Bouton[BOUTON_QUIT].Raccourci_droite, SANS_RACCOURCI);
}

TEST_F(CfgFile, TheDefaultShadeWalksSevenSeparateRamps)
{
    for (int colour = 0; colour < NB_COULEURS; ++colour) {
        // Colours 16 to 127 are seven ramps of 16. Colour 30 goes to 31, but 31 % 16 is 15, so 31
        // stays where it is and no ramp runs into the next.
        const bool moves = colour >= 16 && colour < 128 && colour % 16 != 15;
        EXPECT_EQ(Shade_Table_gauche[colour], moves ? colour + 1 : colour);
    }
}

TEST_F(CfgFile, EverySettingSurvivesARoundTrip)
{
    const auto defaults = Etat();
    Tout_modifier();
    const auto modified = Etat();
    Sauver();
    Reinitialiser_modes();
    Config_par_defaut();
    // Without this check, a reset that left modified values behind would let the last comparison
    // pass even if the load did nothing.
    EXPECT_TRUE(Etat() == defaults);
    EXPECT_EQ(Charger_CFG(true), SUCCES);
    EXPECT_TRUE(Etat() == modified);
}

TEST_F(CfgFile, WritesTheTenChunksInTheirLayout)
{
    Tout_modifier();
    const Octets file = Sauver();
    // Each size comes with the last bytes of its chunk. The 225 bytes are the current gradient and
    // 16 records of 14; the 8209 are the current shade and 8 lists of 1026. Numbers wider than a
    // byte go low byte first, so 0xE0, 1 is 480.
    const std::pair<std::size_t, Octets> sizes_and_endings[] = {
        {804, {122, 0, 133, 0x12, 0xFF, 0}},
        {10, {0, 0x40, 1, 200, 0, 3, 0x80, 2, 0xE0, 1}},
        {8209, {0, 0, 2, MODE_SHADE_LOOP}},
        {256, {0, 0, 1}},
        {256, {1, 0, 1}},
        {225, {10, 200, 1, 0, 0, 0, 255, 0, 0, 0, 2, 0, 0, 0}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {256, {1, 0, 0}},
        {2, {200, MODE_SHADE_NO_SAT}},
        {8, {80, 0, 11, 0, 79, 0, 3, 0}}};
    Octets expected = EN_TETE;
    u8 number = 0;
    for (const auto& [size, ending] : sizes_and_endings) {
        const std::size_t data = expected.size() + 3;
        ASSERT_LE(data + size, file.size());
        // The beginning is copied from the file itself, so the final comparison checks the number,
        // size and last bytes of each chunk, and that nothing follows the tenth. The ASSERT_LE
        // above keeps these pointers inside the file.
        const Octets beginning(&file[data], &file[data + size - ending.size()]);
        expected = expected + Chunk(number++, beginning + ending);
    }
    EXPECT_EQ(file, expected);
}

TEST_F(CfgFile, WhatIsRefusedOrEmptyChangesNothing)
{
    const auto defaults = Etat();
    EXPECT_EQ(Charger_CFG(true), ERREUR_CFG_ABSENT);
    const auto gradients = [](u8 current, const Octets& mix) {
        // One byte of current gradient, 6 ahead of the first mix, 4 of mix and 214 after it make
        // the 225 that the chunk must have, so only a value can be the cause of a refusal.
        return EN_TETE + Chunk(CHUNK_DEGRADES, Octets{current} + Octets(6) + mix + Octets(214));
    };
    // Less than the 7 header bytes counts as no file, while a header with nothing after it counts
    // as damage. The mix is a 32-bit number: 0, 1, 0, 0 is 256, one above the maximum, and four
    // times 255 is -1.
    const std::tuple<const char*, Octets, int> cases[] = {
        {"no settings", Sans_reglages(), SUCCES},
        {"unknown mode", Sans_reglages({{CHUNK_MODES_VIDEO, {3, 1, 1, 1, 1}}}), SUCCES},
        {"header alone", EN_TETE, ERREUR_CFG_CORROMPU},
        {"empty", {}, ERREUR_CFG_ABSENT},
        {"short header", {'C', 'F', 'G', 2, 0, 97}, ERREUR_CFG_ABSENT},
        {"signature", {'C', 'F', 'H', 2, 0, 97, 0}, ERREUR_CFG_CORROMPU},
        {"version", {'C', 'F', 'G', 2, 0, 97, 1}, ERREUR_CFG_AUTRE_VERSION},
        {"chunk type", EN_TETE + Chunk(NB_CHUNKS, {}), ERREUR_CFG_CORROMPU},
        {"short size", EN_TETE + Octets{CHUNK_MASK, 0}, ERREUR_CFG_CORROMPU},
        {"short key", EN_TETE + Octets{CHUNK_TOUCHES, 6, 0, 0, 0, 'a', 0}, ERREUR_CFG_CORROMPU},
        {"shade 8", EN_TETE + Chunk(CHUNK_SHADE, Octets(8209, 8)), ERREUR_CFG_CORROMPU},
        {"gradient 16", gradients(16, {0, 0, 0, 0}), ERREUR_CFG_CORROMPU},
        {"mix 256", gradients(0, {0, 1, 0, 0}), ERREUR_CFG_CORROMPU},
        {"mix -1", gradients(0, {255, 255, 255, 255}), ERREUR_CFG_CORROMPU},
        {"grid 0", EN_TETE + Chunk(CHUNK_GRILLE, Octets(8)), ERREUR_CFG_CORROMPU},
        {"grid 81", EN_TETE + Chunk(CHUNK_GRILLE, {8, 0, 81, 0, 0, 0, 0, 0}), ERREUR_CFG_CORROMPU}};
    for (const auto& [name, content, result] : cases) {
        EXPECT_EQ(Charger(content), result) << name;
        EXPECT_TRUE(Etat() == defaults) << name;
    }
}

// The keys of a damaged file are the defaults, all of them, so that the user sees what is lost.
TEST_F(CfgFile, AChunkOfASizeThatItsTypeNeverHasEndsTheReadingBeforeIt)
{
    // The chunk announces one byte where its type has two. The keys behind it are sound, but the
    // walk stops before it reaches them, so Undo keeps 'u' and does not become 'k'.
    const Octets quick_shade = {CHUNK_QUICK_SHADE, 1, 0, 5, MODE_SHADE_LOOP};
    const Octets keys = Chunk_de_touches({{FICHE_UNDO, 'k'}});
    EXPECT_EQ(Charger(EN_TETE + quick_shade + keys), ERREUR_CFG_CORROMPU);
    EXPECT_EQ(Quick_shade_Loop, MODE_SHADE_NORMAL);
    EXPECT_EQ(Bouton[BOUTON_UNDO].Raccourci_gauche, 'u');
    EXPECT_TRUE(CFG_a_laisser_tel_quel());
}

TEST_F(CfgFile, ConvertsTheKeysOfTheOlderVersion)
{
    // The older version holds scan codes: 0x1E is the A key of a PC keyboard and becomes 'a',
    // while 0xFF becomes no shortcut.
    const Octets keys = Chunk_de_touches({{FICHE_UNDO, 0x1E}, {FICHE_REDO, 0xFF}});
    EXPECT_EQ(Charger(Sans_reglages({{CHUNK_TOUCHES, keys}}, {'C', 'F', 'G', 2, 0, 96, 5})),
              SUCCES);
    EXPECT_EQ(Bouton[BOUTON_UNDO].Raccourci_gauche, 'a');
    EXPECT_EQ(Bouton[BOUTON_UNDO].Raccourci_droite, SANS_RACCOURCI);
}

TEST_F(CfgFile, ARemovedKeyMatchesNoKeyAndStaysRemoved)
{
    Octets file = Sauver();
    // Seven header bytes, three of chunk header and two of command number come before the first
    // key code.
    constexpr int first_key = 12;
    file[first_key] = 0xFF;
    file[first_key + 1] = 0;
    EXPECT_EQ(Charger(file), SUCCES);
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_UP], SANS_RACCOURCI);
    EXPECT_EQ(Sauver(), file);
}

TEST_F(CfgFile, AReloadTakesOnlyTheRatingsOfFullScreenModes)
{
    // A reload that took the mask would set Mask[0] to 1. The one rating here is for 640 x 480,
    // written 0x80, 2 and 0xE0, 1.
    const Octets file = EN_TETE + Chunk(CHUNK_TOUCHES, Octets(TAILLE_CHUNK_TOUCHES, 200)) +
                        Chunk(CHUNK_MASK, Octets(256, 1)) +
                        Chunk(CHUNK_MODES_VIDEO, {0xFE, 0x80, 2, 0xE0, 1});
    EXPECT_EQ(Charger(file, false), SUCCES);
    EXPECT_EQ(Mask[0], 0);
    EXPECT_EQ(Mode_video[MODE_FENETRE].Etat, ETAT_MODE_FIXE);
    EXPECT_EQ(Mode_video[2].Etat, ETAT_MODE_IMPARFAIT);
}

TEST_F(CfgFile, NoDamageLeavesAnIndexOrADivisorOutOfRange)
{
    Traiter_pixel_de_degrade = [](int, int, u8) {};
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        Octets data(random() % 300);
        // Three bytes in four are likely to be 0 and the others stay below round + 1, so early
        // rounds hold small values, close to valid ones, and later rounds spread over the whole
        // byte. The fixed seed makes a failing round repeatable.
        for (u8& byte : data)
            byte = random() % 4 == 0 ? static_cast<u8>(random() % (round + 1)) : 0;
        // In two rounds of three, as many zeros follow as the largest chunk has, so a reader that
        // goes past the announced size finds bytes there; in the third round the file just ends.
        const Octets padding(round % 3 == 0 ? 0 : 8209);
        Charger(EN_TETE + Chunk(round % NB_CHUNKS, data) + padding);
        // Whether the load succeeds does not matter here: these calls put whatever it left to use.
        Calculer_tables_de_shade();
        Degrade_Charger_infos_du_tableau(Degrade_Courant);
        Traiter_degrade(1, 0, 0);
        ASSERT_GT(Snap_Largeur * Snap_Hauteur, 0);
    }
}

// vostel may save keys while the program runs, and it alone changes them.
TEST_F(CfgFile, ASaveWritesTheKeysThatTheFileHoldsNowWithTheDrawingModesInUse)
{
    constexpr int scroll_left = 2;
    constexpr u16 saved_by_vostel = TOUCHE_SHIFT | SDLK_F11;
    // The file is written but not loaded, so the program still uses the default keys and a mask of
    // 0. The save must then take the key from the file and the mask from the program.
    Ecrire_fichier(
        path, Sans_reglages({{CHUNK_TOUCHES, Chunk_de_touches({{scroll_left, saved_by_vostel}})},
                             {CHUNK_MASK, Octets(NB_COULEURS, 1)}}));
    Snap_Largeur = 5;
    Sauver();
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_LEFT], ConfigTouche[scroll_left].Code_touche)
        << "the keys in use stay until the next start";

    Config_par_defaut();
    EXPECT_EQ(Charger_CFG(true), SUCCES);
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_LEFT], saved_by_vostel);
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_RIGHT], ConfigTouche[scroll_left + 1].Code_touche);
    EXPECT_EQ(Mask[0], 0);
    EXPECT_EQ(Snap_Largeur, 5);
}

// The user's keys are in a damaged file, and vostel may mend it.
TEST_F(CfgFile, AFileWhoseKeysCannotBeReadIsLeftAsItIs)
{
    Tout_modifier();
    const Octets sound = Sauver();
    Octets bad_record = sound;
    bad_record[EN_TETE.size() + 3] ^= 0xFF; // the first record's command number
    Octets version = sound;
    version[5] = 98;
    Octets signature = sound;
    signature[1] = 'X';
    // The data of the keys run from byte 10 to byte 813, so 500 bytes end in the middle of a
    // record.
    const Octets cut_in_keys(sound.begin(), sound.begin() + 500);
    // Keys whose end a damage has moved may still name every command once.
    Octets right_after_keys = sound;
    // Byte 814 is the type of the chunk after the keys. An unknown type there puts the end of the
    // keys in doubt, while the same change one chunk later, in the next test, costs no key.
    right_after_keys[EN_TETE.size() + 3 + 804] = NB_CHUNKS;
    // The first record names the second's command, as a record moved by a damage may.
    Octets repeated = sound;
    std::copy_n(&sound[EN_TETE.size() + 3 + 6], 2, &repeated[EN_TETE.size() + 3]);
    for (const Octets& damaged :
         {bad_record, version, signature, cut_in_keys, repeated, right_after_keys}) {
        Reinitialiser_modes();
        EXPECT_NE(Charger(damaged), SUCCES);
        EXPECT_TRUE(CFG_a_laisser_tel_quel());
        EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_UP], SDLK_UP);
        // The keys in use are the defaults since the failed load, so the save stays refused
        // although the file on disk is sound again.
        Ecrire_fichier(path, sound);
        EXPECT_EQ(Sauver_CFG(), ERREUR_CFG_CORROMPU) << "even once it is mended";
        EXPECT_EQ(Lire_fichier(path), sound);

        // Damaged while the program runs: its keys are not the ones in use, which stay.
        EXPECT_EQ(Charger(sound), SUCCES);
        Config_par_defaut();
        const auto in_use = Etat();
        Ecrire_fichier(path, damaged);
        EXPECT_EQ(Sauver_CFG(), ERREUR_CFG_CORROMPU);
        EXPECT_EQ(Lire_fichier(path), damaged);
        EXPECT_TRUE(Etat() == in_use);
    }
}

// Whatever comes after the keys costs none of them: the chunk that fails keeps its defaults, the
// reading goes on past it, and the next save writes the file whole.
TEST_F(CfgFile, DamageAfterTheKeysKeepsTheKeysAndHealsAtTheNextSave)
{
    Tout_modifier();
    const Octets sound = Sauver();
    // The sum is 830, the first data byte of the shades, which holds the current shade; the type
    // of that chunk is three bytes before it.
    const std::size_t shades = EN_TETE.size() + 3 + 804 + 3 + 10 + 3;
    const std::size_t grid = sound.size() - 8;
    Octets shade_200 = sound;
    shade_200[shades] = 200;
    Octets grid_0 = sound;
    grid_0[grid] = grid_0[grid + 1] = 0;
    const Octets cut_in_shades(sound.begin(), sound.begin() + shades + 2000);
    Octets unknown_type = sound;
    unknown_type[shades - 3] = NB_CHUNKS;
    const std::size_t stencil_end = shades + 8209 + 3 + 256 + 3 + 256;
    const Octets cut_in_stencil(sound.begin(), sound.begin() + stencil_end - 1);
    // Counted back from the end over the grid, the quick shade and the excluded colors with their
    // headers, so that the cut takes just the last byte of the smooth matrix.
    const std::size_t smooth_end = sound.size() - (3 + 8) - (3 + 2) - (3 + 256);
    const Octets cut_in_smooth(sound.begin(), sound.begin() + smooth_end - 1);
    // A value out of range costs its own chunk alone, because the sizes still lead the walk to the
    // next one.
    const std::tuple<const char*, Octets, std::vector<std::string_view>> cases[] = {
        {"shade 200", shade_200, {"shades"}},
        {"grid 0", grid_0, {"grid"}},
        {"unknown type",
         unknown_type,
         {"video modes", "shades", "mask", "stencil", "gradients", "smooth", "excluded colors",
          "quick shade", "grid"}},
        // The two chunks before the damage may be where they are only by a wrong size.
        {"cut in the shades",
         cut_in_shades,
         {"video modes", "shades", "mask", "stencil", "gradients", "smooth", "excluded colors",
          "quick shade", "grid"}},
        {"cut in the stencil",
         cut_in_stencil,
         {"shades", "mask", "stencil", "gradients", "smooth", "excluded colors", "quick shade",
          "grid"}},
        {"cut in the smooth",
         cut_in_smooth,
         {"stencil", "gradients", "smooth", "excluded colors", "quick shade", "grid"}}};
    for (const auto& [name, damaged, lost] : cases) {
        Reinitialiser_modes();
        Config_par_defaut();
        const auto defaults = Etat();
        EXPECT_EQ(Charger(damaged), ERREUR_CFG_CORROMPU) << name;
        EXPECT_FALSE(CFG_a_laisser_tel_quel()) << name;
        EXPECT_EQ(Reglages_par_defaut_du_CFG(), lost) << name;
        EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_UP], 0x1200) << name;
        const auto lost_here = [&](std::string_view setting) {
            return std::find(lost.begin(), lost.end(), setting) != lost.end();
        };
        // Comparing the two truth values checks both ways: a lost setting must equal its default,
        // and a kept one must differ from it, as Tout_modifier has changed it.
        EXPECT_EQ(Shade_Liste == std::get<2>(defaults), lost_here("shades")) << name;
        EXPECT_EQ(Shade_Table_gauche == std::get<3>(defaults), lost_here("shades")) << name;
        EXPECT_EQ(Mask[255], lost_here("mask") ? 0 : 1) << name;
        EXPECT_EQ(Stencil == std::get<6>(defaults), lost_here("stencil")) << name;
        EXPECT_EQ(Smooth_Matrice == std::get<11>(defaults), lost_here("smooth")) << name;
        EXPECT_EQ(Snap_Largeur, lost_here("grid") ? 8 : 80) << name;
        EXPECT_EQ(Mode_video[1].Etat, lost_here("video modes") ? ETAT_MODE_OK : ETAT_MODE_MARQUE)
            << name;

        const Octets healed = Sauver();
        Config_par_defaut();
        EXPECT_EQ(Charger(healed), SUCCES) << name;
        EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_UP], 0x1200) << name;
        EXPECT_TRUE(Reglages_par_defaut_du_CFG().empty()) << name;
    }
}

// A size that its type may have, but wrong, moves the walk into the data of other chunks. What it
// finds there is no setting of the user's: the settings from the damage on are the defaults, and
// each is named, as is each chunk that a file cut between two chunks lacks.
TEST_F(CfgFile, NoSettingIsTakenFromBytesThatADamagedSizeHasShifted)
{
    Tout_modifier();
    // The shades then begin with the mask's type and the two bytes of CASE_VIDE, 0 and 1. When the
    // size of the shades is set to 0, the walk takes these three bytes for the header of a mask of
    // 256 bytes, which is the right size for one.
    Shade_Actuel = CHUNK_MASK;
    Shade_Liste[0].Cases[0] = CASE_VIDE; // so that the shades begin as a mask's header does
    const Octets sound = Sauver();
    const std::size_t ratings = EN_TETE.size() + 3 + 804;
    // Here the offsets point at the type byte of a chunk, 814 and 827, and not at its data as in
    // the previous test.
    const std::size_t shades = ratings + 3 + 10;
    ASSERT_EQ(Octets(&sound[shades + 3], &sound[shades + 6]), (Octets{CHUNK_MASK, 0, 1}));
    const auto sized = [&](std::size_t header, u16 size) {
        Octets damaged = sound;
        damaged[header + 1] = static_cast<u8>(size);
        damaged[header + 2] = static_cast<u8>(size >> 8);
        return damaged;
    };
    const auto retyped = [&](std::size_t header, u8 type) {
        Octets damaged = sound;
        damaged[header] = type;
        return damaged;
    };
    // This skips the shades, the mask and the stencil with their headers. A file cut here has no
    // broken chunk; it only lacks the last five.
    const std::size_t gradients = shades + 3 + 8209 + 2 * (3 + 256);
    const std::vector<std::string_view> from_ratings = {"video modes",     "shades",      "mask",
                                                        "stencil",         "gradients",   "smooth",
                                                        "excluded colors", "quick shade", "grid"};
    const auto from = [&](std::string_view first) {
        return std::vector<std::string_view>(std::ranges::find(from_ratings, first),
                                             from_ratings.end());
    };
    std::vector<std::string_view> everything = {"keys"};
    everything.insert(everything.end(), from_ratings.begin(), from_ratings.end());
    // Five bytes are one rating record of the two, so that size is possible for its type; the
    // second record, 3, 0x80, 2, then stands where a header should, announcing 640 bytes. The mask
    // and the excluded colors have the same size, so swapping the type leaves the walk in step,
    // and the stencil is kept.
    const std::tuple<const char*, Octets, std::vector<std::string_view>> cases[] = {
        // An empty chunk may be three bytes of data, and the chunk before it where the walk went
        // astray.
        {"shades 0 over a mask's header", sized(shades, 0), from_ratings},
        {"ratings 0", sized(ratings, 0), from_ratings},
        {"ratings 5", sized(ratings, 5), from_ratings},
        {"cut before the gradients", Octets(sound.begin(), sound.begin() + gradients),
         from("stencil")},
        {"the mask's type is the excluded colors'",
         retyped(shades + 3 + 8209, CHUNK_EXCLUDE_COLORS),
         {"video modes", "shades", "mask", "gradients", "smooth", "excluded colors", "quick shade",
          "grid"}},
        {"cut after the header", EN_TETE, everything}};
    for (const auto& [name, damaged, lost] : cases) {
        SCOPED_TRACE(name);
        Reinitialiser_modes();
        Config_par_defaut();
        const auto defaults = Etat();
        EXPECT_EQ(Charger(damaged), ERREUR_CFG_CORROMPU);
        EXPECT_FALSE(CFG_a_laisser_tel_quel());
        EXPECT_EQ(Reglages_par_defaut_du_CFG(), lost);
        const auto lost_here = [&](std::string_view setting) {
            return std::ranges::find(lost, setting) != lost.end();
        };
        EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_UP], lost_here("keys") ? SDLK_UP : 0x1200);
        EXPECT_EQ(Mode_video[1].Etat, lost_here("video modes") ? ETAT_MODE_OK : ETAT_MODE_MARQUE);
        EXPECT_EQ(Mode_video[2].Etat,
                  lost_here("video modes") ? ETAT_MODE_OK : ETAT_MODE_NON_SUPPORTE);
        EXPECT_EQ(Shade_Actuel, lost_here("shades") ? 0 : CHUNK_MASK);
        EXPECT_EQ(Mask == std::get<5>(defaults), lost_here("mask"));
        EXPECT_EQ(Stencil == std::get<6>(defaults), lost_here("stencil"));
        EXPECT_EQ(Exclude_color == std::get<12>(defaults), lost_here("excluded colors"));
        EXPECT_EQ(Snap_Largeur, lost_here("grid") ? 8 : 80);
    }
}

// A chunk in its place whose value is out of range gives back its settings as they were.
TEST_F(CfgFile, AChunkThatCannotBeReadIsPutBackAsItWasEveryByte)
{
    Tout_modifier();
    Octets file = Sauver();
    // No reset follows, so this is the state of Tout_modifier and not the defaults. The other
    // chunks of the file hold the same values, so a difference afterwards can only come from
    // shades that were partly taken.
    const auto before = Etat();
    file[EN_TETE.size() + 3 + 804 + 3 + 10 + 3] = NB_SHADES; // the current shade
    EXPECT_EQ(Charger(file), ERREUR_CFG_CORROMPU);
    EXPECT_THAT(Reglages_par_defaut_du_CFG(), ElementsAre("shades"));
    EXPECT_TRUE(Etat() == before);
}

// Nothing of the user's is in a file shorter than its header.
TEST_F(CfgFile, AFileCutInItsHeaderIsMissingAndWrittenWholeAtTheSave)
{
    for (const Octets& cut : {Octets{}, Octets{'C'}, Octets{'C', 'F', 'G', 2, 0, 97}}) {
        EXPECT_EQ(Charger(cut), ERREUR_CFG_ABSENT);
        EXPECT_FALSE(CFG_a_laisser_tel_quel());
        // A missing file does not block the save, so this new width must reach the file and come
        // back from it.
        Snap_Largeur = 5;
        const Octets written = Sauver();
        Config_par_defaut();
        EXPECT_EQ(Charger(written), SUCCES);
        EXPECT_EQ(Snap_Largeur, 5);
    }
}

// The user may hold keys in a file that this run cannot open.
TEST_F(CfgFile, AFileThatCannotBeOpenedIsDamagedAndLeftByteForByte)
{
    // Root reads any file, so root takes another user's identity.
    constexpr uid_t nobody = 65534;
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can take another user's identity";
    Tout_modifier();
    const Octets sound = Sauver();
    Config_par_defaut();
    // The other user must be able to enter the folder and write in it, so that the file's own
    // permissions are what stops the reading.
    std::filesystem::permissions(folder.Chemin(), std::filesystem::perms::all);
    ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
    // Its owner may write the file but not read it: a save that wrote without having read the keys
    // would get through and lose them.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    ASSERT_EQ(seteuid(nobody), 0);
    // The results are kept until root's identity is back, as a failed assertion in between would
    // leave the test process with the other one.
    const int read = Charger_CFG(true);
    const bool left = CFG_a_laisser_tel_quel();
    const int saved = Sauver_CFG();
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_EQ(read, ERREUR_CFG_CORROMPU);
    EXPECT_TRUE(left);
    EXPECT_EQ(saved, ERREUR_CFG_CORROMPU);
    EXPECT_EQ(Lire_fichier(path), sound);
}

TEST_F(CfgFile, AFailedWriteKeepsThePreviousFile)
{
    const Octets previous = Sauver();
    // Makes the new content differ from the previous file, so that a write that got through would
    // show.
    Snap_Largeur = 5;
    // The room runs out at the first byte, inside the shades, or one byte before the end.
    for (const u64 room : {u64{0}, u64{5000}, u64{previous.size() - 1}}) {
        const Disque_plein full(room);
        EXPECT_EQ(Sauver_CFG(), ERREUR_SAUVEGARDE_CONFIG);
    }
    EXPECT_EQ(Lire_fichier(path), previous);
    // A failed save must not leave a second file in the folder either.
    EXPECT_THAT(folder.Contenu(), ElementsAre("pimb.cfg"));
}

} // namespace
