/*
 * Runs the drawing program, then the key editor, then the drawing program again, with pimb.cfg as
 * the only link between them. The editor must change the keys and leave the bytes behind them
 * alone.
 */
#include "core/state/cursor.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/screen.hpp"
#include "keytool/program.hpp"
#include "keytool/vostel_stage.hpp"
#include "support/scenario.hpp"

#include <algorithm>
#include <cstdlib>

namespace {

// A chunk starts with a type byte and a two-byte size; 804 is 134 records of 6 bytes.
constexpr int FIN_DES_TOUCHES = 7 + 3 + 804; // the header, then the first chunk

using BothPrograms = Scenario_manuel;

TEST_F(BothPrograms, PimbraObeysTheKeysThatVostelSaved)
{
    // pimbra can start only once in a process, so its first run is in a child.
    const auto first_run = [this] {
        Demarrer();
        // This is set in the child's memory only, so the 13 found at the end can have come only
        // from the file.
        Snap_Largeur = 13;
        Presser('q');
        std::_Exit(Statut_de_sortie().value_or(EXIT_FAILURE));
    };
    ASSERT_EXIT(first_run(), testing::ExitedWithCode(0), "");
    const Octets before = Lire_fichier(program_folder / "pimb.cfg");

    std::filesystem::current_path(program_folder.Chemin());
    std::filesystem::copy_file(Fichier_construit("8pxfont.png"), "8pxfont.png");
    Lancer_programme(vostel::Programme);
    Descendre_sur("Show/hide option menu");
    Presser_tour_a_tour({SDLK_RETURN, TOUCHE_CTRL | 'k'});
    Descendre_sur("Show/hide cursor");
    Presser_tour_a_tour({SDLK_DELETE, SDLK_ESCAPE, SDLK_RETURN});
    ASSERT_EQ(Statut_de_sortie(), 0);
    Arreter_programme();

    const Octets after = Lire_fichier("pimb.cfg");
    ASSERT_EQ(after.size(), before.size());
    // Both iterators below start at this offset, so the file must reach beyond it.
    ASSERT_GT(after.size(), FIN_DES_TOUCHES);
    EXPECT_TRUE(
        std::equal(after.begin() + FIN_DES_TOUCHES, after.end(), before.begin() + FIN_DES_TOUCHES));

    std::filesystem::current_path(work_folder.Chemin());
    Demarrer();
    EXPECT_EQ(Snap_Largeur, 13);
    // The former keys must do nothing now: the menu stays and the cursor is not hidden.
    Presser_tour_a_tour({SDLK_F10, SDLK_F9});
    EXPECT_TRUE(Menu_visible);
    EXPECT_FALSE(Cacher_curseur);
    Presser(TOUCHE_CTRL | 'k');
    EXPECT_FALSE(Menu_visible);
}

} // namespace
