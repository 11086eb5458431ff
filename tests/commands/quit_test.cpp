/*
 * Drives the running program by keys and clicks to check when quitting is allowed and what it may
 * lose. The Quit fixture leaves the question on screen over a page with one painted pixel, and its
 * tests answer it and read the exit status, where nullopt means still running. The last two tests
 * compare a page with its file through Ce_que_Q_perdrait, then through Garde_des_pages, which
 * reports a loss as a test failure.
 */
#include "core/ui/toolbar.hpp"
#include "drawing/page_files.hpp"
#include "support/file_selector.hpp"
#include "support/quit_promise.hpp"
#include "support/scenario.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

class Quit : public Scenario {
protected:
    void SetUp() override
    {
        Demarrer();
        Cliquer({1, 1});
        Presser('q');
        // The click makes the page worth asking about. A fatal failure here makes GoogleTest skip
        // the test body, so no answer is typed into a wrong window.
        ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?");
    }
};

TEST_F(Quit, StayStaysAndDiscardQuits)
{
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Statut_de_sortie(), std::nullopt);
    Demander_fermeture();
    Presser('d');
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_THAT(work_folder.Contenu(), testing::IsEmpty());
}

TEST_F(Quit, TheQuestionCanBeAnsweredWhenHelpHasNoKey)
{
    Bouton[BOUTON_AIDE].Raccourci_gauche = 0;
    // Waiting lets the open window run without a key. A help shortcut of 0 must not match that
    // idle state and put help in front of the question.
    Patienter(10);
    EXPECT_EQ(Titre_de_la_fenetre(), "Quit ?");
}

TEST_F(Quit, SaveAsksBeforeItOverwrites)
{
    Ecrire_texte("NO_NAME.PKM", "old");
    Presser('s');
    Presser('n');
    EXPECT_EQ(Lire_texte("NO_NAME.PKM"), "old");
    // Refusing the overwrite ended the first attempt without quitting, so the question has to be
    // opened again: q asks, s saves, y accepts the overwrite.
    Taper("qsy");
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_THAT(Lire_texte("NO_NAME.PKM"), testing::StartsWith("PKM"));
}

TEST_F(Quit, ASaveThatDidNotKeepThePixelsDoesNotQuit)
{
    {
        // The inner block limits the full disk to this save; the next save must fail because of
        // its format alone.
        const Disque_plein full(100);
        Presser('s');
    }
    EXPECT_EQ(Statut_de_sortie(), std::nullopt);
    // Written, but no copy of the picture: that fails as loudly as a full disk.
    Principal_Format_fichier = FORMAT_PAL;
    testing::internal::CaptureStdout();
    Taper("qs");
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("Code 0\n"));
    EXPECT_EQ(Statut_de_sortie(), std::nullopt);
    EXPECT_TRUE(Principal_Image_modifiee());
}

TEST_F(Quit, TheSparePageGetsItsOwnQuestion)
{
    Presser(SDLK_ESCAPE);
    Presser(SDLK_TAB);
    Presser('q');
    EXPECT_EQ(Titre_de_la_fenetre(), "Quit ?");
    EXPECT_EQ(Compter_pixels(15), 1);
}

using WhatQLetsGo = Scenario;

// The check of the random run finds a page that Q would let go while its file holds something
// else, whichever page it is.
TEST_F(WhatQLetsGo, TheCheckFailsWhereTheFileNoLongerGivesThePageBack)
{
    EXPECT_EQ(Ce_que_Q_perdrait(PAGE_DE_DEVANT), "") << "a new page";
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, ""},
        {[] { Laisser_la_page_a_sauver(Principal_Tenue); }, ""},
        {[] { Ecrire_fichier("a.pkm", Petit_PKM(6)); }, "gives back colour 6 at 0, 0 instead of 5"},
        {[] {
             Principal_Palette[5] = {1, 2, 3};
         },
         "gives back colour 5 as 62, 62, 62"},
        {[] { Sauver_sous(Nom_fichier_complet(), FORMAT_GIF); }, ""},
        {[] { std::filesystem::remove("a.pkm"); }, "gives no picture back"},
        {[] { Sauver_sous(Nom_fichier_complet(), FORMAT_PAL); }, "gives no picture back"},
        {[] {
             Nouvelle_image(4, 2, [](int, int) { return 5; });
             // Gives colour 5 the value the file holds, so that the size is the difference left to
             // find.
             Principal_Palette[5] = {62, 62, 62};
         },
         "gives back a picture of 3 x 2 instead of 4 x 2"},
    };
    for (const auto& [change, lost] : cases) {
        SCOPED_TRACE(lost);
        Ecrire_fichier("a.pkm", Petit_PKM(5));
        ASSERT_EQ(Charger_depuis(work_folder / "a.pkm"), FICHIER_OK);
        ASSERT_EQ(Ce_que_Q_perdrait(PAGE_DE_DEVANT), "");
        change();
        const std::string found = Ce_que_Q_perdrait(PAGE_DE_DEVANT);
        EXPECT_THAT(found, testing::HasSubstr(lost));
        // HasSubstr("") matches any text, so the cases that lose nothing need this check that the
        // report is really empty.
        EXPECT_EQ(found.empty(), *lost == '\0') << found;
        Presser(SDLK_TAB);
        // The first 17 characters of the report name the page. After Tab the same page is behind,
        // so that part changes and the rest must stay the same.
        const std::string behind = found.empty() ? "" : "the page behind" + found.substr(17);
        EXPECT_EQ(Ce_que_Q_perdrait(PAGE_DE_DERRIERE), behind);
        Presser(SDLK_TAB);
    }
}

TEST_F(WhatQLetsGo, TheRunsCheckNamesTheEventAndThePage)
{
    Ecrire_fichier("a.pkm", Petit_PKM(5));
    ASSERT_EQ(Charger_depuis(work_folder / "a.pkm"), FICHIER_OK);
    Presser(SDLK_TAB);
    Garde_des_pages kept;
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        kept.Verifier();
        Ecrire_fichier("a.pkm", Petit_PKM(6));
        // The file now differs from the page, which gives the one expected failure. The third
        // call, with nothing changed since, must add no second one.
        kept.Verifier();
        kept.Verifier();
    }
    // Checked after the block, because the reporter catches failures while it lives, and would
    // also swallow this one.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                testing::HasSubstr("After event " + std::to_string(Nombre_d_evenements()) +
                                   ", key tab with modifiers 0: the page behind holds work"));
}

} // namespace
