/*
 * Writes small manuals into a temporary folder and compiles them, to check both the text produced
 * and the place and reason given for each refusal.
 */
#include "support/files.hpp"
#include "tools/manual.hpp"
#include "tools/source_text.hpp"

#include <gmock/gmock.h>

namespace {

TEST(ManualCompiler, TypesEachLineAndEscapesItForTheCompiler)
{
    const Dossier_temporaire folder;
    // Just the longest that fit: 22 characters for a title, and 44 for a line, made of 43 x and an
    // é that counts once despite its two bytes.
    const std::string title(22, 'W');
    const std::string text(43, 'x');
    Ecrire_texte(folder / "tool.txt", "# " + title + "\n\n## A KEY\n" + text + "é\n\"\\\"éa\n");
    // The first character of each string is the line's type. The last is written \202 in octal,
    // since \x82 would take the 'a' that follows as another digit.
    EXPECT_THAT(
        Lire_section(folder / "tool.txt"),
        testing::ElementsAre("T" + title, "-", "N", "SA KEY", "N" + text + "\x82", "N\"\\\"\202a"));
    EXPECT_THAT(Compiler_manuel(folder.Chemin()),
                testing::AllOf(testing::HasSubstr("TEXTE_TOOL[]"),
                               testing::HasSubstr(R"("N\042\134\042\202a",)")));
}

TEST(ManualCompiler, RefusesWhatTheWindowCannotShowWithItsFileAndLine)
{
    const std::pair<std::string, const char*> slips[] = {
        {"# A\n" + std::string(45, 'x'), ":2: 45 characters, where 44 fit"},
        {"# A\n\n## " + std::string(45, 'X'), ":3: 45 characters, where 44 fit"},
        {"# " + std::string(23, 'X'), ":1: 23 characters, where 22 fit"},
        {"# A\n2^8", ":2: the font has no '^'"},
        {"# A\nnaïve", ":2: the font has no 'ï'"},
        {"# A\n## Key", ":2: the font has no 'e'"},
        {"# A, B", ":1: the font has no ','"},
        {"Text\n# A", ":1: a section must begin with its title"},
        {"", ":1: a section must begin with its title"},
    };
    const Dossier_temporaire folder;
    // Each text overwrites the same file, so no slip outlasts its turn.
    for (const auto& [text, reason] : slips) {
        Ecrire_texte(folder / "tool.txt", text);
        EXPECT_THAT([&] { Compiler_manuel(folder.Chemin()); },
                    testing::ThrowsMessage<Erreur_de_source>(
                        testing::StartsWith(folder / "tool.txt" + reason)));
    }
}

} // namespace
