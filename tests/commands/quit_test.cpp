#include "core/ui/toolbar.hpp"
#include "drawing/page_files.hpp"
#include "support/scenario.hpp"

#include <gmock/gmock.h>

namespace {

class Quit : public Scenario {
protected:
    void SetUp() override
    {
        Demarrer();
        Cliquer({1, 1});
        Presser('q');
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
    Patienter(10);
    EXPECT_EQ(Titre_de_la_fenetre(), "Quit ?");
}

TEST_F(Quit, SaveAsksBeforeItOverwrites)
{
    Ecrire_texte("NO_NAME.PKM", "old");
    Presser('s');
    Presser('n');
    EXPECT_EQ(Lire_texte("NO_NAME.PKM"), "old");
    Taper("qsy");
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_THAT(Lire_texte("NO_NAME.PKM"), testing::StartsWith("PKM"));
}

TEST_F(Quit, ASaveThatDidNotKeepThePixelsDoesNotQuit)
{
    {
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

} // namespace
