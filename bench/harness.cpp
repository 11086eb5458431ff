/*
 * Starts the real program without a display, times the registered measures, and fails the run if a
 * speed or memory bound is broken. Mesure and Borne objects in the other files register themselves
 * before main begins, in the benchmark library and in Rapports. main then starts the program,
 * checks the memory, and runs the measures through Chronometreur, which keeps the best time under
 * each name. Publier compares those times with the bounds at the end.
 */
#include "harness.hpp"

#include "app/program.hpp"
#include "commands/screen/hide_toolbar.hpp"
#include "common/program_directory.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/state/picture.hpp"
#include "core/ui/display_switch.hpp"
#include "drawing/effects.hpp"
#include "drawing/pages.hpp"
#include "picture_files/colour_reduction.hpp"
#include "picture_files/file_palettes.hpp"
#include "support/files.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <sys/resource.h>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker chooses this name.
extern "C" int __wrap_fsync(int /*descriptor*/)
{
    // Reports success at once, so that the time of a save does not depend on the disk.
    return 0;
}

namespace {

constexpr int ESSAIS = 15;

struct Rapport {
    std::string Mesure;
    std::string Reference;
    double Maximum;
};

// The list is made on first use, because Borne constructors in other files add to it during static
// initialisation, whose order between files is not fixed.
std::vector<Rapport>& Rapports()
{
    static std::vector<Rapport> ratios;
    return ratios;
}

// Keeps the best time of each measure, which is the one least disturbed by other work.
class Chronometreur : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With repetitions, the library also reports means, medians and the like, which are
            // not times of a run.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double time = run.GetAdjustedRealTime();
            // try_emplace leaves a time that is already there, so times of 5, 4 and 6 ms keep 5,
            // then 4, then 4. The function name has no suffix for iterations or repetitions, and
            // so matches the names given to Borne.
            double& kept = best.try_emplace(run.run_name.function_name, time).first->second;
            kept = std::min(kept, time);
        }
    }

    // Returns whether all bounds hold.
    bool Publier() const
    {
        bool all_hold = true;
        std::printf("\n%-34s %9s %7s %7s  %s\n", "measure", "ms", "ratio", "bound", "of");
        for (const auto& [name, reference, most] : Rapports()) {
            // A filter on the command line can leave a measure out. Its bounds are then passed
            // over and do not fail the run.
            if (!best.contains(name) || !best.contains(reference))
                continue;
            const double ratio = best.at(name) / best.at(reference);
            all_hold = all_hold && ratio <= most;
            std::printf("%-34s %9.3f %7.3f %7.2f  %s%s\n", name.c_str(), best.at(name), ratio, most,
                        reference.c_str(), ratio <= most ? "" : "   TOO SLOW");
        }
        return all_hold;
    }

private:
    std::map<std::string, double> best; // ms
};

// Broad hills of colour with some detail on them, and the grain of a sensor.
std::vector<u8> Inventer_une_photographie()
{
    std::vector<u8> rgb;
    // The fixed seed gives the same photograph in every run.
    std::minstd_rand grain(1);
    for (int y = 0; y < HAUTEUR_DU_BANC; ++y) {
        for (int x = 0; x < LARGEUR_DU_BANC; ++x) {
            const double light = 35 * std::sin(x / 41.0 + 3 * std::sin(y / 67.0));
            for (const double hue : {0.0, 1.1, 2.3}) {
                const double hills = 75 * std::sin(x / 310.0 + hue) * std::cos(y / 230.0 - hue);
                // The sum before the cast lies between 124 - 75 - 35 = 14 and 234, and the grain
                // adds at most 8, so a byte never overflows.
                rgb.push_back(static_cast<u8>(124 + hills + light) + grain() % 9);
            }
        }
    }
    return rgb;
}

void Demarrer_le_programme()
{
    // SDL reads this when its video starts, so it must be set before the program is initialised.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Ecrire_texte(Fichier_du_banc("pimb.dat"), Lire_texte(Fichier_construit("pimb.dat")));
    Repertoire_du_programme = Fichier_du_banc("");
    Initialisation_du_programme({});
    Effacer_curseur();
    Initialiser_mode_video(LARGEUR_DU_BANC, HAUTEUR_DU_BANC, false);
    Bouton_Cacher_menu();
}

// Must come first: the system keeps only one peak for the whole run.
bool Verifier_la_memoire()
{
    constexpr int most_undo_pages = 99;
    constexpr double mebibyte = 1024 * 1024;
    constexpr double bound = 32;
    Nouveau_nombre_de_backups(most_undo_pages);
    Poser_une_page_blanche();
    // That is 198 backups for 99 pages, enough to fill the ring and go on round it, so pages that
    // were not reused would show in the peak.
    for (int stroke = 0; stroke < 2 * most_undo_pages; ++stroke)
        Backup();

    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB, hence a single division to reach MiB.
    const double peak = static_cast<double>(usage.ru_maxrss) / 1024;
    const double pages = static_cast<double>(Taille_d_une_liste_de_pages(Principal_Backups) +
                                             Taille_d_une_liste_de_pages(Brouillon_Backups)) /
                         mebibyte;
    std::printf("\nA full undo ring holds %.1f MiB; the peak is %.1f MiB above that (bound %.0f)\n",
                pages, peak - pages, bound);
    // The measures that follow run with a short undo ring again.
    Nouveau_nombre_de_backups(2);
    return peak - pages <= bound;
}

} // namespace

Mesure::Mesure(const std::string& name, const std::function<void()>& prepare,
               const std::function<void()>& work)
{
    // Captured by value, since the library calls this long after the constructor's arguments are
    // gone.
    const auto run = [=](benchmark::State& state) {
        // An earlier measure may have left its effect on. This comes before the preparation, which
        // may set one of its own.
        Fonction_effet = Aucun_effet;
        prepare();
        while (state.KeepRunning())
            work();
    };
    // One iteration for each preparation, because the work can change the page: a second fill
    // would find it already filled. The clock starts at the first KeepRunning, which leaves the
    // preparation untimed.
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Iterations(1)
        ->Repetitions(ESSAIS)
        ->Unit(benchmark::kMillisecond);
}

Borne::Borne(const std::string& name, double most, const std::string& reference)
{
    Rapports().push_back({name, reference, most});
}

const std::vector<u8>& Photographie_24_bits()
{
    static const std::vector<u8> rgb = Inventer_une_photographie();
    return rgb;
}

void Poser_une_page_blanche()
{
    Backup_avec_nouvelles_dimensions(true, LARGEUR_DU_BANC, HAUTEUR_DU_BANC);
    Backup();
}

void Poser_la_photographie()
{
    static std::vector<u8> pixels;
    static Fiche_palette palette;
    // The reduction to 256 colours is done on the first call only, and later calls copy its
    // result. The palette is scaled down in here too, as doing it again would darken the colours
    // kept.
    if (pixels.empty()) {
        pixels.resize(Photographie_24_bits().size() / 3);
        Convert_bitmap_24B_to_256(pixels.data(), Photographie_24_bits().data(), LARGEUR_DU_BANC,
                                  HAUTEUR_DU_BANC, palette);
        Palette_256_to_64(palette);
    }
    Backup_avec_nouvelles_dimensions(true, LARGEUR_DU_BANC, HAUTEUR_DU_BANC);
    std::copy(pixels.begin(), pixels.end(), Principal_Ecran);
    Principal_Palette = palette;
    Backup();
}

std::string Fichier_du_banc(const std::string& name)
{
    static const Dossier_temporaire folder;
    return folder / name;
}

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    Demarrer_le_programme();
    const bool memory_holds = Verifier_la_memoire();
    Chronometreur timer;
    benchmark::RunSpecifiedBenchmarks(&timer);
    // Publier stands first so that the table is printed even when the memory bound is broken.
    return timer.Publier() && memory_holds ? EXIT_SUCCESS : EXIT_FAILURE;
}
