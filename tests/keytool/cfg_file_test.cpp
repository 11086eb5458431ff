#include "common/key_codes.hpp"
#include "keytool/key_list.hpp"
#include "keytool/vostel_stage.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <unistd.h>

using namespace vostel;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const Octets ANCIEN_EN_TETE = {'C', 'F', 'G', 2, 0, 96, 5};

Octets Joindre(std::initializer_list<Octets> parts)
{
    Octets whole;
    for (const Octets& part : parts)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

Octets Mot(std::size_t value)
{
    return {static_cast<u8>(value), static_cast<u8>(value >> 8)};
}

Octets Chunk(u8 type, const Octets& data = {})
{
    return Joindre({{type}, Mot(data.size()), data});
}

Octets Fiche(u16 command, u16 key)
{
    return Joindre({Mot(command), Mot(key), Mot(0x00FF)});
}

// The default keys, or `others`, but for the commands given.
Octets Chunk_de_touches(const std::map<u16, u16>& changed, std::optional<u16> others = {})
{
    Octets records;
    for (const Fiche_touche& record : ConfigTouche) {
        const u16 command = record.Numero_commande;
        const u16 key =
            changed.contains(command) ? changed.at(command) : others.value_or(record.Code_touche);
        records = Joindre({records, Fiche(command, key)});
    }
    return Chunk(0, records);
}

// The other chunks as a save writes them when it found none of them.
const Octets SANS_REGLAGES = Joindre(
    {Chunk(1), Chunk(2), Chunk(3), Chunk(4), Chunk(5), Chunk(6), Chunk(7), Chunk(8), Chunk(9)});

// Where the first of this many lines of an ordinary choice window lies: past its usual height,
// the box grows a line for each, about the centre of the screen.
Point Premiere_ligne(std::size_t lines)
{
    const int height = std::max(10, static_cast<int>(lines) + 5) * 9;
    return {MESSAGE.X, (480 - height) / 2 + 9};
}

// The notice's lines that name the settings that a save puts at their defaults, as it breaks them.
constexpr const char* LES_REGLAGES = "These settings could not be read, and a save puts them at";
constexpr const char* TOUS_LES_REGLAGES_1 = "their defaults: video modes, shades, mask, stencil,";
constexpr const char* TOUS_LES_REGLAGES_2 =
    "gradients, smooth, excluded colors, quick shade, grid.";

TEST_F(Vostel, RewritesTheKeysAndCarriesTheOtherChunksOver)
{
    const Octets shade(8209, 0xA5);
    const Octets grid = Chunk(9, {1, 0, 2, 0, 0, 0, 0, 0});
    testing::internal::CaptureStdout();
    Lancer_sur(Joindre({CFG_VIDE, grid, Chunk_de_touches({{124, 'j'}}), Chunk(2, shade)}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "9      A 8\n0     15 804\n2    33C 8209\n");
    // The settings that the file lacks are named, since the main program will not find them.
    EXPECT_TRUE(Texte_visible(Premiere_ligne(6) + Point{0, 18}, LES_REGLAGES));
    EXPECT_TRUE(Texte_visible(Premiere_ligne(6) + Point{0, 27},
                              "their defaults: video modes, mask, stencil, gradients,"));
    EXPECT_TRUE(
        Texte_visible(Premiere_ligne(6) + Point{0, 36}, "smooth, excluded colors, quick shade."));

    Presser_tour_a_tour(
        {SDLK_RETURN, SDLK_DOWN, SDLK_RETURN, TOUCHE_ALT | 'k', SDLK_ESCAPE, SDLK_RETURN});
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_EQ(Lire_fichier("pimb.cfg"),
              Joindre({CFG_VIDE, Chunk_de_touches({{1, TOUCHE_ALT | 'k'}, {124, 'j'}}), Chunk(1),
                       Chunk(2, shade), Chunk(3), Chunk(4), Chunk(5), Chunk(6), Chunk(7), Chunk(8),
                       grid}));
}

TEST_F(Vostel, ConvertsTheKeysOfAnOldFile)
{
    Lancer_sur(
        Joindre({ANCIEN_EN_TETE, Chunk_de_touches({{0, 0x225}, {4, 0x0FF}}, 0), SANS_REGLAGES}));
    Presser_tour_a_tour({SDLK_ESCAPE, SDLK_RETURN});
    ASSERT_EQ(Statut_de_sortie(), 0);
    EXPECT_EQ(Lire_fichier("pimb.cfg"),
              Joindre({CFG_VIDE, Chunk_de_touches({{0, TOUCHE_CTRL | 'k'}}, TOUCHE_SUPPRIMEE),
                       SANS_REGLAGES}));
}

// Pimbra takes both as no key, and so must vostel.
TEST_F(Vostel, TakesAKeyOfNoCodeAsARemovedOne)
{
    Lancer_sur(Joindre({CFG_VIDE, Chunk_de_touches({{4, 0}, {5, SANS_RACCOURCI}}), SANS_REGLAGES}));
    Presser_tour_a_tour({SDLK_ESCAPE, SDLK_RETURN});
    ASSERT_EQ(Statut_de_sortie(), 0);
    EXPECT_EQ(Lire_fichier("pimb.cfg"),
              Joindre({CFG_VIDE, Chunk_de_touches({{4, TOUCHE_SUPPRIMEE}, {5, TOUCHE_SUPPRIMEE}}),
                       SANS_REGLAGES}));
}

// No writer names a command twice, and a damage that moves records may: the main program refuses
// such a chunk, and vostel calls it damaged but keeps what each record says, the command that the
// chunk does not name keeping its default.
TEST_F(Vostel, TakesTheRecordsOfAChunkThatNamesACommandTwiceAndCallsItDamaged)
{
    Octets keys = Chunk_de_touches({{0, 'h'}, {1, 'j'}});
    keys[3 + 6] = 0; // the second record names the first command again
    Lancer_sur(Joindre({CFG_VIDE, keys, SANS_REGLAGES}));
    EXPECT_TRUE(Texte_visible(MESSAGE, "pimb.cfg is damaged."));
    Presser(SDLK_RETURN);
    EXPECT_TRUE(Texte_visible({320, 63}, "'j'"));
    EXPECT_TRUE(Texte_visible({320, 72}, "Down"));
}

TEST_F(Vostel, FlagsTheDuplicatesOfTheFile)
{
    Lancer_sur(Joindre({CFG_VIDE, Chunk_de_touches({{0, SDLK_DOWN}}), SANS_REGLAGES}));
    EXPECT_TRUE(Erreur[0] && Erreur[1]);
}

TEST_F(Vostel, ReportsAFileThatItCannotUseAndLeavesItAlone)
{
    const auto expect_failure = [](std::string_view message) {
        EXPECT_TRUE(Texte_visible(MESSAGE, message)) << message;
        Presser(SDLK_RETURN);
        EXPECT_EQ(Statut_de_sortie(), 1);
    };
    Lancer();
    expect_failure("pimb.cfg is missing! Please run the");
    EXPECT_THAT(folder.Contenu(), ElementsAre("8pxfont.png"));

    const std::pair<Octets, const char*> cases[] = {
        {{}, "pimb.cfg is empty. Please run the main"},
        {{'C', 'F', 'G', 2, 0, 97}, "File pimb.cfg invalid."},
    };
    for (const auto& [cfg, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(cfg));
        Lancer_sur(cfg);
        expect_failure(message);
        EXPECT_EQ(Lire_fichier("pimb.cfg"), cfg);
    }
}

// What is damaged is no dead end: what can be read is shown, the notice says how much, and a save
// writes the file whole, in this version, with every key and chunk that could be read.
TEST_F(Vostel, ReadsADamagedFileUpToTheDamageAndASaveMendsIt)
{
    const Octets grid = Chunk(9, {4, 0, 4, 0, 0, 0, 0, 0});
    const Octets shade = Chunk(2, Octets(8209, 0x5A));
    constexpr u16 free_key = TOUCHE_SHIFT | SDLK_F11;
    constexpr u16 third_key = TOUCHE_CTRL | 'z';
    const Octets keys = Chunk_de_touches({{0, 'h'}, {1, free_key}, {2, third_key}});
    const Octets mended_keys = Chunk_de_touches({{0, 'k'}, {1, free_key}, {2, third_key}});
    const Octets only_k = Chunk_de_touches({{0, 'k'}});
    const Octets settings = Joindre(
        {Chunk(1), shade, Chunk(3), Chunk(4), Chunk(5), Chunk(6), Chunk(7), Chunk(8), grid});
    const auto with_header = [&](Octets header) { return Joindre({header, keys, settings}); };
    // The second record, whose key is free_key, names a command that does not exist.
    Octets unknown_command = keys;
    unknown_command[3 + 6] = 999 & 0xFF;
    unknown_command[3 + 6 + 1] = 999 >> 8;
    Octets two_unknown_commands = unknown_command;
    two_unknown_commands[3 + 12] = 999 & 0xFF;
    two_unknown_commands[3 + 12 + 1] = 999 >> 8;
    const struct {
        Octets damaged;
        std::vector<std::string_view> notice;
        Octets mended;
    } cases[] = {
        // A record that names no command is skipped, and the others are kept.
        {Joindre({CFG_VIDE, unknown_command, settings}),
         {"pimb.cfg is damaged.", "133 of its 134 keys could be read.", "The other is the default.",
          "A save mends the file."},
         Joindre({CFG_VIDE, Chunk_de_touches({{0, 'k'}, {2, third_key}}), settings})},
        {Joindre({CFG_VIDE, two_unknown_commands, settings}),
         {"pimb.cfg is damaged.", "132 of its 134 keys could be read.",
          "The others are the defaults.", "A save mends the file."},
         Joindre({CFG_VIDE, only_k, settings})},
        // A chunk of keys cut short gives no key. The two chunks before the cut may be in their
        // places only by a wrong size, and are not carried.
        {Joindre(
             {CFG_VIDE, grid, Chunk(1), Chunk(8, {1, 0}), Octets(keys.begin(), keys.end() - 1)}),
         {"pimb.cfg is damaged.", "None of its keys could be read: they are the defaults.",
          LES_REGLAGES, "their defaults: video modes, shades, mask, stencil,",
          "gradients, smooth, excluded colors, quick shade.", "A save mends the file."},
         Joindre({CFG_VIDE, only_k, Chunk(1), Chunk(2), Chunk(3), Chunk(4), Chunk(5), Chunk(6),
                  Chunk(7), Chunk(8), grid})},
        // A chunk of an unknown type ends what can be read, as does one cut short. Bytes shifted
        // in the last record of keys would have moved that chunk, so that record gives no key.
        {Joindre({CFG_VIDE, keys, Chunk(10, {1}), grid}),
         {"pimb.cfg is damaged.", "133 of its 134 keys could be read.", "The other is the default.",
          LES_REGLAGES, TOUS_LES_REGLAGES_1, TOUS_LES_REGLAGES_2, "A save mends the file."},
         Joindre({CFG_VIDE, mended_keys, SANS_REGLAGES})},
        {Joindre({CFG_VIDE, keys, {9, 8, 0, 4, 0}}),
         {"pimb.cfg is damaged.", "133 of its 134 keys could be read.", "The other is the default.",
          LES_REGLAGES, TOUS_LES_REGLAGES_1, TOUS_LES_REGLAGES_2, "A save mends the file."},
         Joindre({CFG_VIDE, mended_keys, SANS_REGLAGES})},
        // Behind a header of another version, or a damaged one, the chunks are read all the same.
        {with_header({'C', 'F', 'G', 2, 0, 98, 0}),
         {"pimb.cfg is from another version.", "All 134 of its keys could be read.",
          "A save writes it in this version."},
         Joindre({CFG_VIDE, mended_keys, settings})},
        {with_header({'X', 'F', 'G', 2, 0, 97, 0}),
         {"The header of pimb.cfg is damaged.", "All 134 of its keys could be read.",
          "A save writes it in this version."},
         Joindre({CFG_VIDE, mended_keys, settings})},
        {Joindre({{'C', 'F', 'G', 3, 1, 0, 0}, Chunk(12, Octets(20, 1))}),
         {"pimb.cfg is from another version.",
          "Nothing in it could be read: the keys are the defaults.", LES_REGLAGES,
          TOUS_LES_REGLAGES_1, TOUS_LES_REGLAGES_2, "A save writes it in this version."},
         Joindre({CFG_VIDE, only_k, SANS_REGLAGES})}};
    for (const auto& [damaged, notice, mended] : cases) {
        SCOPED_TRACE(testing::PrintToString(notice));
        Lancer_sur(damaged);
        for (std::size_t line = 0; line < notice.size(); ++line)
            EXPECT_TRUE(Texte_visible(
                Premiere_ligne(notice.size()) + Point{0, static_cast<int>(9 * line)}, notice[line]))
                << notice[line];
        Presser(SDLK_RETURN);
        ASSERT_FALSE(Statut_de_sortie());
        Presser_tour_a_tour({SDLK_RETURN, 'k', SDLK_ESCAPE, SDLK_RETURN});
        EXPECT_EQ(Statut_de_sortie(), 0);
        EXPECT_EQ(Lire_fichier("pimb.cfg"), mended);
    }
}

// The main program saves its own chunks at quit, and may do so while vostel is open.
TEST_F(Vostel, ASaveKeepsTheOtherChunksAsTheFileHoldsThemThen)
{
    const Octets at_start =
        Joindre({CFG_VIDE, Chunk_de_touches({{0, 'h'}}), Chunk(1), Chunk(2), Chunk(3), Chunk(4),
                 Chunk(5), Chunk(6), Chunk(7), Chunk(8), Chunk(9, Octets(8, 1))});
    const Octets grid_saved_meanwhile = Chunk(9, {3, 0, 4, 0, 0, 0, 0, 0});
    const Octets shade_saved_meanwhile = Chunk(2, Octets(8209, 2));
    const Octets rest_at_start = Joindre({Chunk(1), Chunk(2), Chunk(3), Chunk(4), Chunk(5),
                                          Chunk(6), Chunk(7), Chunk(8), Chunk(9, Octets(8, 1))});
    const std::pair<std::function<void()>, Octets> meanwhile[] = {
        {[&] {
             Ecrire_fichier(
                 "pimb.cfg",
                 Joindre({CFG_VIDE, Chunk_de_touches({{0, 'x'}}), shade_saved_meanwhile, Chunk(3),
                          Chunk(4), Chunk(5), Chunk(6), Chunk(7), Chunk(8), grid_saved_meanwhile}));
         },
         Joindre({Chunk(1), shade_saved_meanwhile, Chunk(3), Chunk(4), Chunk(5), Chunk(6), Chunk(7),
                  Chunk(8), grid_saved_meanwhile})},
        // A file that cannot be read whole then gives way to the one read at the start.
        {[] { std::filesystem::remove("pimb.cfg"); }, rest_at_start},
        {[] {
             Ecrire_fichier("pimb.cfg", Joindre({CFG_VIDE, {0, 6, 0}}));
         },
         rest_at_start}};
    for (const auto& [change, rest] : meanwhile) {
        Lancer_sur(at_start);
        change();
        Presser_tour_a_tour({SDLK_RETURN, 'k', SDLK_ESCAPE, SDLK_RETURN});
        EXPECT_EQ(Statut_de_sortie(), 0);
        EXPECT_EQ(Lire_fichier("pimb.cfg"),
                  Joindre({CFG_VIDE, Chunk_de_touches({{0, 'k'}}), rest}));
    }
}

TEST_F(Vostel, KeepsTheOldFileAndTheNewKeysWhenTheDiskIsFull)
{
    const Octets cfg = Joindre({CFG_VIDE, Chunk(1), Chunk(2, Octets(8209, 1)), Chunk(3), Chunk(4),
                                Chunk(5), Chunk(6), Chunk(7), Chunk(8), Chunk(9)});
    Lancer_sur(cfg);
    Presser_tour_a_tour({SDLK_RETURN, 'k', SDLK_ESCAPE});
    {
        const Disque_plein full(cfg.size());
        Presser(SDLK_RETURN);
    }
    ASSERT_FALSE(Statut_de_sortie());
    EXPECT_TRUE(Texte_visible(MESSAGE, "Error while writing pimb.cfg."));
    EXPECT_EQ(Lire_fichier("pimb.cfg"), cfg);
    EXPECT_THAT(folder.Contenu(), ElementsAre("8pxfont.png", "pimb.cfg"));

    Presser(SDLK_RETURN);
    ASSERT_FALSE(Statut_de_sortie());
    EXPECT_FALSE(Texte_visible(MESSAGE, "Error while writing pimb.cfg."));
    EXPECT_TRUE(Texte_visible({320, 63}, "'k'"));
    Presser_tour_a_tour({SDLK_ESCAPE, SDLK_RETURN});
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_EQ(Lire_fichier("pimb.cfg"),
              Joindre({CFG_VIDE, Chunk_de_touches({{0, 'k'}}), Chunk(1), Chunk(2, Octets(8209, 1)),
                       Chunk(3), Chunk(4), Chunk(5), Chunk(6), Chunk(7), Chunk(8), Chunk(9)}));
}

TEST_F(Vostel, SaysWhyItCannotStart)
{
    const auto expect_refusal = [](const char* reason) {
        testing::internal::CaptureStdout();
        Lancer();
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(reason));
        EXPECT_EQ(Statut_de_sortie(), 1);
    };
    Refuser_modes_video(1);
    expect_refusal("The window cannot be opened");

    std::filesystem::remove("8pxfont.png");
    expect_refusal("8pxfont.png");

    // Root may write anywhere, so root takes another user's identity.
    constexpr uid_t nobody = 65534;
    const uid_t user = getuid();
    std::filesystem::permissions(".", std::filesystem::perms(0555));
    ASSERT_EQ(setreuid(user == 0 ? nobody : user, -1), 0);
    expect_refusal("read-only drive");
    ASSERT_EQ(setreuid(user, -1), 0);
}

} // namespace
