/*
 * Checks byte-wise reading and writing, path splitting, file identity and the replacement of a
 * file by a new version. Each test that touches the disk works in a temporary folder of its own.
 * Remplacer_fichier hands a stream to a callback and replaces the old contents only if the
 * callback and the writing both succeed; Meme_fichier tells beforehand whether two names lead to
 * the same replacement.
 */
#include "common/byte_io.hpp"
#include "common/paths.hpp"
#include "common/safe_replace.hpp"
#include "support/files.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

// The callback returns true whatever becomes of the write, so a full disk has to be noticed by
// Remplacer_fichier itself.
bool Remplacer_par(const std::string& path, const std::string& text)
{
    return Remplacer_fichier(path, [&](FILE* file) {
        write_bytes(file, text.data(), text.size());
        return true;
    });
}

TEST(ByteIo, KeepsTheStatedOrderAndReportsTheEnd)
{
    const Dossier_temporaire folder;
    ASSERT_TRUE(Remplacer_fichier(folder / "f", [](FILE* file) {
        return write_word_le(file, 0x0102) && write_word_be(file, 0x0304) &&
               write_dword_le(file, 0x05060708) && write_dword_be(file, 0xF90A0B0C);
    }));
    EXPECT_THAT(Lire_fichier(folder / "f"), ElementsAre(2, 1, 3, 4, 8, 7, 6, 5, 0xF9, 10, 11, 12));

    const Fichier file = Ouvrir_en_lecture(folder / "f");
    u16 word = 0;
    u32 dword = 0;
    // Each value is read in the order opposite to the one it was written in, so its bytes come out
    // reversed: 0x0102 reads as 0x0201.
    EXPECT_TRUE(read_word_be(file.get(), word) && word == 0x0201);
    EXPECT_TRUE(read_word_le(file.get(), word) && word == 0x0403);
    EXPECT_TRUE(read_dword_be(file.get(), dword) && dword == 0x08070605);
    // Four bytes remain. Skipping five must fail without moving, since the next skip of one still
    // succeeds; that leaves three, one too few for a dword.
    EXPECT_FALSE(skip_bytes(file.get(), 5));
    EXPECT_TRUE(skip_bytes(file.get(), 1));
    EXPECT_FALSE(read_dword_le(file.get(), dword));
}

TEST(ByteIo, OpensNothingThatCouldBlock)
{
    const Dossier_temporaire folder;
    // Opening a pipe for reading normally waits for a writer. None exists here, so a plain open
    // would hang the test.
    mkfifo((folder / "pipe").c_str(), 0600);
    EXPECT_FALSE(Ouvrir_en_lecture(folder / "pipe"));
    EXPECT_FALSE(Ouvrir_en_lecture(folder.Chemin()));
}

TEST(Paths, SplitAtTheLastSlash)
{
    EXPECT_EQ(Extraire_chemin("a/b/c.pkm"), "a/b/");
    // Without a slash the whole text counts as a folder and gains one at its end, while the name
    // function returns the same text as a file name.
    EXPECT_EQ(Extraire_chemin("c.pkm"), "c.pkm/");
    EXPECT_EQ(Extraire_nom_fichier("a/b/"), "");
    EXPECT_EQ(Extraire_nom_fichier("c.pkm"), "c.pkm");
    EXPECT_EQ(Joindre_chemin("/", "c"), "/c");
}

// Two names are one file when a save under either would replace the same one.
TEST(Paths, OneFileIsTheOneThatASaveReplaces)
{
    const Dossier_temporaire folder;
    Ecrire_texte(folder / "f", "f");
    fs::create_directory(folder / "d");
    // Leads back to the top folder, so "d/up/f" reaches the entry "f" by a longer way.
    fs::create_directory_symlink(folder.Chemin(), folder / "d/up");
    fs::create_symlink("f", folder / "link");
    fs::create_symlink("link", folder / "chain");
    fs::create_symlink("new", folder / "dangling");
    // Hard links share their contents but are separate entries, and replacing one leaves the
    // others alone. Comparing inode numbers would therefore wrongly call them one file.
    fs::create_hard_link(folder / "f", folder / "hard");
    fs::create_hard_link(folder / "f", folder / "F");
    fs::create_hard_link(folder / "f", folder / "d/f");
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"f", "f", true},          {"f", "d/../f", true},    {"f", "d/up/f", true},
        {"f", "link", true},       {"f", "chain", true},     {"dangling", "new", true},
        {"f", "hard", false},      {"link", "hard", false},  {"f", "new", false},
        {"missing", "new", false}, {"dangling", "f", false}, {"f", "F", false},
        {"link", "F", false},      {"d/up/F", "f", false},   {"f", "d/f", false},
    };
    for (const auto& [first, second, same] : cases)
        EXPECT_EQ(Meme_fichier(folder / first, folder / second), same) << first << " " << second;

    // Where case is ignored, the folder lists one entry, and "F" reaches the entry of "f". A
    // folder that cannot be listed may be such a one.
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "one entry listed" : "no listing");
        // Held in optionals so that one condition at a time is in force, and ends with its pass.
        std::optional<Entree_cachee> one_entry;
        std::optional<Dossier_interdit> unlisted;
        if (listed)
            one_entry.emplace(folder / "F");
        else
            unlisted.emplace(folder.Chemin(), Dossier_interdit::LISTER);
        // The same names counted as different files above, when both entries were listed.
        const std::pair<const char*, const char*> one_file[] = {
            {"f", "F"}, {"link", "F"}, {"F", "d/up/f"}};
        for (const auto& [first, second] : one_file)
            EXPECT_TRUE(Meme_fichier(folder / first, folder / second)) << first << " " << second;
        // These names differ by more than case, so they stay two files even here.
        EXPECT_FALSE(Meme_fichier(folder / "F", folder / "hard"));
    }
}

TEST(SafeReplace, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const Dossier_temporaire folder;
    Ecrire_texte(folder / "f", "old");
    // The first size fails only when the stream is flushed, the second while it is written.
    for (const int size : {200, 200'000}) {
        const Disque_plein full(100);
        EXPECT_FALSE(Remplacer_par(folder / "f", std::string(size, 'x')));
    }
    // A callback that reports failure must leave the old file in place, just as a failed write
    // does.
    EXPECT_FALSE(Remplacer_fichier(folder / "f", [](FILE*) { return false; }));
    EXPECT_EQ(Lire_texte(folder / "f"), "old");
    EXPECT_THAT(folder.Contenu(), ElementsAre("f"));
}

TEST(SafeReplace, WritesThroughALinkAndKeepsThePermissions)
{
    const Dossier_temporaire folder;
    Ecrire_texte(folder / "f", "old");
    // A mode unlike the usual one of a new file, so that losing it would show.
    fs::permissions(folder / "f", fs::perms(0640));
    fs::create_symlink("f", folder / "link");

    EXPECT_TRUE(Remplacer_par(folder / "link", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(Lire_texte(folder / "f"), "new");
    EXPECT_EQ(fs::status(folder / "f").permissions(), fs::perms(0640));
}

TEST(SafeReplace, RefusesWhatIsNotAWritableFile)
{
    const Dossier_temporaire folder;
    Ecrire_texte(folder / "locked", "old");
    // Renaming over a read-only file needs write permission on the folder alone, so this refusal
    // has to come from a check of the file itself.
    fs::permissions(folder / "locked", fs::perms(0444));
    fs::create_directory(folder / "folder");
    // A link to itself never resolves, so following it must end in a refusal and not in an endless
    // loop.
    fs::create_symlink("loop", folder / "loop");

    for (const char* name : {"locked", "folder", "loop", "missing/f"})
        EXPECT_FALSE(Remplacer_par(folder / name, "new")) << name;
    EXPECT_EQ(Lire_texte(folder / "locked"), "old");
    EXPECT_THAT(folder.Contenu(), ElementsAre("folder", "locked", "loop"));
}

} // namespace
