// Seeded random use of the whole program, with the scenario driver's checks after every event, and
// the check that Q would let no page go that its file does not hold.
// To replay a seed, or run longer: PIMBRA_SEED=7 PIMBRA_EVENTS=100000 scripts/test -R RandomInput
// To run many seeds side by side: scripts/soak

#include "app/main_loop.hpp"
#include "app/random_user.hpp"
#include "common/program_directory.hpp"
#include "core/state/config.hpp"
#include "core/state/operation.hpp"
#include "core/ui/control_lists.hpp"
#include "core/ui/status_line.hpp"
#include "support/confinement.hpp"
#include "support/picture_files.hpp"
#include "support/quit_promise.hpp"

#include <filesystem>
#include <map>
#include <set>

namespace {

int Variable_ou(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
}

// The user may quit as often as they like: the program just goes on.
int Pimbra_sans_fin()
{
    Initialisation_du_programme({});
    for (;; Sortir_du_programme = false)
        Gestion_principale();
}

class RandomInput : public Scenario_manuel {
protected:
    // Both pages come from files in one folder and one format, so that the save selector lists
    // each page's file to the other. Beside them lie a palette file in their own colours, and a
    // picture that may not be replaced, whose backup holds the page shown.
    void Semer_des_fichiers()
    {
        namespace fs = std::filesystem;
        fs::create_directories("/pictures/more");
        Nouvelle_image(90, 50, [](int x, int y) { return x / 6 + y / 9; });
        for (int format = FORMAT_PKM; format <= NB_FORMATS; ++format)
            Sauver_sous("/file" + std::to_string(format), format);
        // The second is listed with the pictures: only its bytes say that it is a palette.
        Sauver_sous("/pictures/own.pal", FORMAT_PAL);
        Sauver_sous("/pictures/colours.bmp", FORMAT_PAL);
        Sauver_sous("/cut.pkm", FORMAT_PKM);
        fs::resize_file("/cut.pkm", 900);
        Sauver_sous("/pictures/locked.bmp", FORMAT_BMP);
        fs::permissions("/pictures/locked.bmp", fs::perms::owner_read | fs::perms::group_read);
        Sauver_sous("/pictures/whole.BAK", FORMAT_GIF);
        Sauver_sous("/pictures/whole.bmp", FORMAT_BMP);
        Presser(SDLK_TAB);
        Nouvelle_image(40, 30, [](int x, int y) { return x / 4 * 3 + y / 5; });
        Sauver_sous("/pictures/locked.BAK", FORMAT_BMP);
        Print_nom_fichier();
    }

    void Noter_ce_qui_est_atteint()
    {
        tools.insert(Operation_en_cours);
        if (Fenetre == 0 || Au_sommet(Pile_Nb_boutons_fenetre) == 0)
            return;
        std::string& title =
            windows[{Au_sommet(Pile_Fenetre_Largeur), Au_sommet(Pile_Fenetre_Hauteur)}];
        if (title.empty())
            title = Titre_de_la_fenetre();
    }

    std::set<int> tools;
    std::map<std::pair<int, int>, std::string> windows; // by size
};

TEST_F(RandomInput, NothingBreaksAndNothingIsLeftOnTheScreen)
{
    const int seed = Variable_ou("PIMBRA_SEED", 1);
    const int events = Variable_ou("PIMBRA_EVENTS", 25'000);

    // The file selector deletes and overwrites whatever it is led to.
    std::filesystem::copy(program_folder.Chemin(), work_folder / ".program");
    const Confinement confined(work_folder.Chemin());
    if (!confined.Etabli())
        GTEST_SKIP() << "this system cannot confine the run to its folder";
    Repertoire_du_programme = "/.program";
    setenv("HOME", "/pictures", 1);

    Garde_des_pages kept;
    Demarrer_avec(Pimbra_sans_fin, [&] { kept.Verifier(); });
    Semer_des_fichiers();
    Config.Copie_BAK = seed % 4 != 0;
    Utilisateur_au_hasard user(seed);
    while (Nombre_d_evenements() < events && !HasFailure()) {
        user.Agir();
        Noter_ce_qui_est_atteint();
    }
    std::printf("Seed %d: %lld events, %zu tools, and the windows", seed,
                static_cast<long long>(Nombre_d_evenements()), tools.size());
    for (const auto& [size, title] : windows)
        std::printf(" [%s]", title.c_str());
    std::printf("\nThe last tool was %d, and the last window [%s]\n", Operation_en_cours,
                Titre_de_la_fenetre().c_str());
    Arreter_programme();

    EXPECT_GE(tools.size(), 20U) << "the run no longer gets into the tools";
    EXPECT_GE(windows.size(), 20U) << "the run no longer gets into the windows";
}

} // namespace
