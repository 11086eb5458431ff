/*
 * Checks the file list without opening the selector: which directory entries are listed and in
 * what order, how names are shortened for display, which entry the quick search picks, and how the
 * selection bar moves. The tests work on the program's global list, bar and settings, which they
 * fill directly or by rereading a temporary directory. The bar is a pair: the position of the
 * first entry shown plus the row below it gives the index of the selected entry.
 */
#include "commands/files/backup_copy.hpp"
#include "commands/files/browsing.hpp"
#include "commands/files/selection_bar.hpp"
#include "core/state/config.hpp"
#include "core/state/file_selector.hpp"
#include "support/files.hpp"

#include <SDL_keysym.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Noms = std::vector<std::string>;
using Barre = std::pair<int, int>; // position and row

// The format is set before the list is read again, because the reading filters by it. The names
// come back in list order, directories included.
Noms Lister(int format)
{
    Principal_Format = format;
    Relire_liste_fichiers();
    Noms names;
    for (const Element_fileselect& entry : Liste_du_fileselect)
        names.push_back(entry.Nom_complet);
    return names;
}

// The entries are named by their indexes.
void Poser_liste(int count, Barre bar)
{
    Liste_du_fileselect.clear();
    for (int index = 0; index < count; ++index)
        Liste_du_fileselect.push_back({"", std::to_string(index), false});
    std::tie(Principal_File_list_Position, Principal_File_list_Decalage) = bar;
}

Barre La_barre()
{
    return {Principal_File_list_Position, Principal_File_list_Decalage};
}

TEST(FileList, HoldsDirectoriesThenTheFilesOfTheFormatInByteOrder)
{
    const Dossier_temporaire folder;
    fs::current_path(folder.Chemin());
    for (const char* name : {"b", "A", ".git"})
        fs::create_directory(name);
    for (const char* name : {"a.pkm", "B.PKM", "c.pkmx", "d.sc", "e.SC2", "f.s", "pkm", ".x.pkm"})
        Ecrire_texte(name, "");
    // A link to nothing and a named pipe both carry the right extension, yet neither may be
    // listed.
    fs::create_symlink("nowhere", "dangling.pkm");
    mkfifo("pipe.pkm", S_IRWXU);

    // Capitals come first in byte order, so B.PKM precedes a.pkm. An extension that goes on after
    // pkm still matches, but a name that is just pkm, with no dot, does not.
    EXPECT_EQ(Lister(FORMAT_PKM), (Noms{"..", "A", "b", "B.PKM", "a.pkm", "c.pkmx"}));
    EXPECT_EQ(Lister(FORMAT_TOUS).back(), "pkm");
    Config.Voir_repertoires_caches = true;
    EXPECT_EQ(Lister(FORMAT_SCX), (Noms{"..", ".git", "A", "b", "d.sc", "e.SC2"}));
    // Hidden directories and hidden files have separate settings. With the first alone, index 4 is
    // the first file after "..", ".git", "A" and "b"; with both, .x.pkm takes that place, as a dot
    // sorts before B.
    EXPECT_EQ(Lister(FORMAT_PKM)[4], "B.PKM");
    Config.Voir_fichiers_caches = true;
    EXPECT_EQ(Lister(FORMAT_PKM)[4], ".x.pkm");
}

TEST(FileList, NamesAreShownInTwelveCharacters)
{
    // The twelve characters are eight of the name, a dot and three of the extension. The name
    // stops at its first dot and the extension starts after the last, so a.b.gif loses its b. A
    // name of nine characters keeps seven and gets the mark \20, while a long extension is cut
    // without a mark. A leading dot does not split the name: eleven characters fit, and a twelfth
    // already brings the mark.
    const std::pair<const char*, const char*> cases[] = {{"..", "..          "},
                                                         {"readme", "readme  .   "},
                                                         {"a.b.gif", "a       .gif"},
                                                         {"exactly8.jpeg", "exactly8.jpe"},
                                                         {"ninechars.c", "ninecha\20.c  "},
                                                         {".eleven_chs", ".eleven_chs "},
                                                         {".twelve_char", ".twelve_cha\20"}};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(Nom_formate(name), shown);
}

TEST(FileList, TheQuickSearchPrefersTheLongestStartThenTheCaseThenAWholeNameThenTheFirst)
{
    Liste_du_fileselect = {{"", "abd", true}, {"", "ABC", false}, {"", "ab", false}};
    // For "abcz", ABC shares three letters and wins over abd, which shares two in the right case.
    // For "ab", abd and ab tie on length and case, so the whole name decides. For "a", abd is
    // simply the first of the two in the right case.
    const std::tuple<int, const char*, const char*> cases[] = {
        {RECHERCHE_PARTOUT, "a", "abd"},      {RECHERCHE_PARTOUT, "ab", "ab"},
        {RECHERCHE_PARTOUT, "AB", "ABC"},     {RECHERCHE_PARTOUT, "abcz", "ABC"},
        {RECHERCHE_PARTOUT, "b", ""},         {RECHERCHE_FICHIERS, "a", "ab"},
        {RECHERCHE_REPERTOIRES, "abc", "abd"}};
    for (const auto& [kinds, text, wanted] : cases) {
        Config.Recherche_rapide = kinds;
        const Element_fileselect* found = Nom_correspondant_le_mieux_a(text);
        // A search that matches no first letter gives a null pointer, compared here as an empty
        // name.
        EXPECT_EQ(found ? found->Nom_complet : "", wanted) << text;
    }
}

TEST(FileList, AmongEqualStartsTheQuickSearchPrefersTheCaseAsTyped)
{
    const std::vector<Element_fileselect> files = {{"", "CASE.GIF", false},
                                                   {"", "Case.gif", false},
                                                   {"", "case.gif", false},
                                                   {"", "cases", false}};
    // A whole name in another case weighs less than a start in the case typed, a directory's as a
    // file's.
    const std::vector<Element_fileselect> beside_a_directory = {{"", "Case", true},
                                                                {"", "CASE.gif", false},
                                                                {"", "caSe.gif", false},
                                                                {"", "case.gif", false}};
    // The positions that agree case included need not follow one another.
    const std::tuple<const std::vector<Element_fileselect>*, const char*, const char*> cases[] = {
        {&files, "case.gif", "case.gif"},
        {&files, "Case.gif", "Case.gif"},
        {&files, "CASE.GIF", "CASE.GIF"},
        {&files, "cas", "case.gif"},
        {&files, "CAse", "Case.gif"},
        {&files, "CASEs", "cases"},
        {&beside_a_directory, "case", "case.gif"},
        {&beside_a_directory, "CASE", "CASE.gif"},
        {&beside_a_directory, "caSe", "caSe.gif"},
        {&beside_a_directory, "Case", "Case"},
        {&beside_a_directory, "cAse.GIF", "case.gif"},
        {&beside_a_directory, "ca", "caSe.gif"}};
    // Case is weighed by counting the positions that agree. "CAse" agrees with Case.gif in C, s
    // and e, three positions, against two for CASE.GIF and two for case.gif. "CASEs" goes to cases
    // all the same, because five letters in common come before any case.
    for (const auto& [list, text, wanted] : cases) {
        Liste_du_fileselect = *list;
        const Element_fileselect* found = Nom_correspondant_le_mieux_a(text);
        EXPECT_EQ(found ? found->Nom_complet : "", wanted) << text;
    }
}

TEST(SelectionBar, MovesAndStaysInsideTheList)
{
    // Ten rows are visible, so the last position allowed is the count less ten, or 0 for a short
    // list. With 25 entries, "22" is shown at position 15, row 7. With 11 entries, position 2 is
    // one too far: choosing entry 3 pulls it back to 1 and puts the bar on row 2. An index past
    // the end falls on the last entry, and an unknown name on the first. The list of 40000 needs
    // positions beyond a signed 16-bit number.
    const std::tuple<int, Barre, void (*)(), Barre> cases[] = {
        {25, {0, 9}, [] { Deplacer_la_barre(SDLK_PAGEDOWN); }, {9, 9}},
        {40000, {0, 0}, [] { Deplacer_la_barre(SDLK_END); }, {39990, 9}},
        {25, {15, 9}, Select_Home, {0, 0}},
        {11, {2, 9}, [] { Selectionner_l_element(11); }, {1, 9}},
        {11, {2, 1}, [] { Selectionner_l_element(3); }, {1, 2}},
        {3, {500, 7}, [] { Selectionner_l_element(507); }, {0, 2}},
        {25, {9, 9}, [] { Placer_barre_de_selection_sur("3"); }, {0, 3}},
        {25, {0, 0}, [] { Placer_barre_de_selection_sur("12"); }, {8, 4}},
        {25, {0, 0}, [] { Placer_barre_de_selection_sur("22"); }, {15, 7}},
        {25, {9, 9}, [] { Placer_barre_de_selection_sur("none"); }, {0, 0}}};
    for (const auto& [count, before, move, after] : cases) {
        // The list and the bar are laid out afresh for each case, since the moves change global
        // state.
        Poser_liste(count, before);
        move();
        EXPECT_EQ(La_barre(), after) << count << " from " << testing::PrintToString(before);
    }
}

TEST(FileNames, ALongPathLosesItsMiddle)
{
    // A path of exactly 12 characters is kept. A longer one becomes its first three characters,
    // three dots and as many whole last parts as fit: 3 + 3 + 6 for "/bc/de", but "/bc/def" would
    // make 13, so "/def" stays alone. When even the last part is too long, nothing follows the
    // dots.
    EXPECT_EQ(Chemin_abrege("/home/a/bc/d", 12), "/home/a/bc/d");
    EXPECT_EQ(Chemin_abrege("/home/a/bc/de", 12), "/ho.../bc/de");
    EXPECT_EQ(Chemin_abrege("/home/a/bc/def", 12), "/ho.../def");
    EXPECT_EQ(Chemin_abrege("/home/abcdefg", 12), "/ho...");
}

TEST(FileNames, TheBackupIsNamedFromTheFirstDotOfTheFilesOwnName)
{
    // The dot of the directory v1.0 must not be taken for the file's; the second path, whose file
    // has no dot, would otherwise be cut inside the directory.
    EXPECT_EQ(Nom_fichier_backup("/v1.0/a.b.gif"), "/v1.0/a.BAK");
    EXPECT_EQ(Nom_fichier_backup("/v1.0/sketch"), "/v1.0/sketch.BAK");
}

} // namespace
