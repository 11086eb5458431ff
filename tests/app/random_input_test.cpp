// Seeded random use of the whole program, with the scenario driver's checks after every event, the
// check that Q would let no page go that its file does not hold, both after every event and in Q's
// own flow, and the check that the files change only as the commands say.
// To replay a seed, or run longer: PIMBRA_SEED=7 PIMBRA_EVENTS=100000 scripts/test -R RandomInput
// To run many seeds side by side: scripts/soak

#include "app/file_watch.hpp"
#include "app/main_loop.hpp"
#include "app/random_user.hpp"
#include "app/watched_commands.hpp"
#include "common/paths.hpp"
#include "common/program_directory.hpp"
#include "core/state/config.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/operation.hpp"
#include "core/ui/control_lists.hpp"
#include "core/ui/status_line.hpp"
#include "drawing/page_files.hpp"
#include "support/confinement.hpp"
#include "support/picture_files.hpp"
#include "support/quit_promise.hpp"
#include "support/stage.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

void Mettre_u32_le(Octets& bytes, std::size_t at, u32 value)
{
    for (int byte = 0; byte < 4; ++byte)
        bytes[at + byte] = static_cast<u8>(value >> (8 * byte));
}

void Mettre_u32_be(Octets& bytes, std::size_t at, u32 value)
{
    for (int byte = 0; byte < 4; ++byte)
        bytes[at + 3 - byte] = static_cast<u8>(value >> (8 * byte));
}

void Retirer(Octets& bytes, std::size_t at, std::size_t count)
{
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
}

// Files whose pixels use colours that they do not set: their 256-colour tables, as saved, cut
// short.
void Ecourter_la_palette_du_GIF(const std::string& path)
{
    constexpr std::size_t table = 13;
    Octets bytes = Lire_fichier(path);
    bytes[10] &= 0xF8; // two colours
    Retirer(bytes, table + 2 * 3, 254 * 3);
    Ecrire_fichier(path, bytes);
}

void Ecourter_la_palette_du_BMP(const std::string& path)
{
    constexpr std::size_t table = 54;
    constexpr u32 cut = 252 * 4;
    Octets bytes = Lire_fichier(path);
    Mettre_u32_le(bytes, 2, static_cast<u32>(bytes.size()) - cut);
    Mettre_u32_le(bytes, 10, table + 4 * 4);
    Mettre_u32_le(bytes, 46, 4); // colours used
    Retirer(bytes, table + 4 * 4, cut);
    Ecrire_fichier(path, bytes);
}

void Ecourter_la_palette_du_LBM(const std::string& path)
{
    constexpr u32 kept = 8 * 3;
    Octets bytes = Lire_fichier(path);
    const auto cmap = static_cast<std::size_t>(
        std::search(bytes.begin(), bytes.end(), std::begin("CMAP"), std::end("CMAP") - 1) -
        bytes.begin());
    Mettre_u32_be(bytes, cmap + 4, kept);
    Retirer(bytes, cmap + 8 + kept, 256 * 3 - kept);
    Mettre_u32_be(bytes, 4, static_cast<u32>(bytes.size()) - 8);
    Ecrire_fichier(path, bytes);
}

// Its first colours, which the files above leave unset, unlike those that a page starts with.
void Teinter_le_GIF(const std::string& path)
{
    constexpr std::size_t table = 13;
    Octets bytes = Lire_fichier(path);
    for (std::size_t component = 0; component < 32 * 3; ++component)
        bytes[table + component] = static_cast<u8>((component * 37 + 100) % 256 & 0xFC);
    Ecrire_fichier(path, bytes);
}

// Two colours on one plane, whose header sets colour 0 to red; every byte as a run of one.
Octets PCX_a_deux_couleurs(int width, int height)
{
    const int row = (width + 15) / 16 * 2;
    Octets bytes(128);
    bytes[0] = 10;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 1;
    bytes[8] = static_cast<u8>(width - 1);
    bytes[10] = static_cast<u8>(height - 1);
    bytes[12] = bytes[14] = 72;
    bytes[16] = 200;
    bytes[19] = bytes[20] = bytes[21] = 255;
    bytes[65] = 1;
    bytes[66] = static_cast<u8>(row);
    bytes[68] = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < row; ++x) {
            bytes.push_back(0xC1);
            bytes.push_back(static_cast<u8>(0x5A ^ (y * 0x11)));
        }
    return bytes;
}

int Variable_ou(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
}

// A program that hangs takes no more events, and the run would wait for it for ever. So, after a
// while with no step, the watch prints the last events and ends the process: no signal from outside
// would do, since the program takes SIGTERM as a request to quit, and what the run had printed
// would be lost with it.
class Garde_contre_l_attente {
public:
    Garde_contre_l_attente() : watch([this] { Veiller(); }) {}
    ~Garde_contre_l_attente()
    {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        woken.notify_one();
        watch.join();
    }
    Garde_contre_l_attente(const Garde_contre_l_attente&) = delete;
    Garde_contre_l_attente& operator=(const Garde_contre_l_attente&) = delete;

    void Noter_un_pas(std::string event)
    {
        const std::lock_guard lock(mutex);
        recent.push_back(std::move(event));
        if (recent.size() > EVENEMENTS_MONTRES)
            recent.pop_front();
        ++steps;
    }

private:
    // Far longer than any one step: a whole run of 50,000 events takes a few seconds.
    static constexpr std::chrono::seconds ATTENTE_MAXIMALE{60};
    static constexpr std::size_t EVENEMENTS_MONTRES = 12;

    void Veiller()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            const long long before = steps;
            if (woken.wait_for(lock, ATTENTE_MAXIMALE, [&] { return done || steps != before; })) {
                if (done)
                    return;
                continue;
            }
            std::fflush(stdout);
            std::fprintf(stderr, "The program has taken no event for %lld s: it hangs after\n",
                         static_cast<long long>(ATTENTE_MAXIMALE.count()));
            for (const std::string& event : recent)
                std::fprintf(stderr, "  %s\n", event.c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }

    std::mutex mutex;
    std::condition_variable woken;
    bool done = false;
    long long steps = 0;
    std::deque<std::string> recent;
    std::thread watch; // last, so that it starts once the rest is made
};

// The user may quit as often as they like: the program just goes on.
int Pimbra_sans_fin()
{
    Initialisation_du_programme({});
    for (;; Sortir_du_programme = false)
        Gestion_principale();
}

class RandomInput : public Scenario_manuel {
protected:
    // The spare page comes from whole.BAK, the backup of pictures beside it. Beside them lie a
    // palette file in their own colours, a picture that may not be replaced beside a backup of
    // it, pictures that a link joins to their backup names, files that set fewer colours than
    // their pixels use, a pipe, a folder that cannot be written to, and a disk that is nearly full.
    // A picture in other colours leaves them to the files that do not set their own. Where there
    // is no such disk, the page shown comes from the backup of the picture that may not be
    // replaced.
    void Semer_des_fichiers(Confinement& confined)
    {
        fs::create_directories("/pictures/more");
        fs::create_directories("/pictures/shelf");
        fs::create_directories("/pictures/full");
        full_disk = confined.Monter_un_petit_disque("/pictures/full", 32);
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
        Sauver_sous("/pictures/linked.pkm", FORMAT_PKM);
        fs::create_symlink("linked.pkm", "/pictures/linked.BAK");
        Sauver_sous("/pictures/mirror.BAK", FORMAT_PKM);
        fs::create_symlink("mirror.BAK", "/pictures/mirror.pkm");
        Sauver_sous("/pictures/past.gif", FORMAT_GIF);
        Ecourter_la_palette_du_GIF("/pictures/past.gif");
        Sauver_sous("/pictures/short.bmp", FORMAT_BMP);
        Ecourter_la_palette_du_BMP("/pictures/short.bmp");
        Sauver_sous("/pictures/few.lbm", FORMAT_LBM);
        Ecourter_la_palette_du_LBM("/pictures/few.lbm");
        Ecrire_fichier("/pictures/two.pcx", PCX_a_deux_couleurs(37, 21));
        Sauver_sous("/pictures/tinted.gif", FORMAT_GIF);
        Teinter_le_GIF("/pictures/tinted.gif");
        // Still pictures that load, or the run would not reach what they are for.
        for (const char* odd : {"past.gif", "short.bmp", "few.lbm", "two.pcx", "tinted.gif"})
            EXPECT_EQ(Charger_depuis(std::string("/pictures/") + odd), FICHIER_OK) << odd;
        mkfifo("/pictures/pipe.pkm", 0666);
        Nouvelle_image(90, 50, [](int x, int y) { return x / 6 + y / 9; });
        Sauver_sous("/pictures/shelf/kept.pkm", FORMAT_PKM);
        Sauver_sous("/pictures/whole.BAK", FORMAT_GIF);
        Presser(SDLK_TAB);
        Nouvelle_image(40, 30, [](int x, int y) { return x / 4 * 3 + y / 5; });
        Sauver_sous("/pictures/locked.BAK", FORMAT_BMP);
        if (full_disk)
            Remplir_le_petit_disque();
        read_only_folder = confined.Mettre_en_lecture_seule("/pictures/shelf");
        Print_nom_fichier();
    }

    // The page shown is named by a small picture on the full disk, whose backup name leads to the
    // file that holds the spare page. The page itself is too large for the room that is left, even
    // once the small picture's is freed, so that a save of it fails however it is written; a
    // smaller one replaces the spare page's file with the backup.
    void Remplir_le_petit_disque()
    {
        Nouvelle_image(12, 8, [](int x, int y) { return x + y; });
        Sauver_sous("/pictures/full/small.pkm", FORMAT_PKM);
        fs::create_symlink("../whole.BAK", "/pictures/full/small.BAK");
        struct statvfs disk = {};
        ASSERT_EQ(statvfs("/pictures/full", &disk), 0);
        const auto room = static_cast<std::size_t>(disk.f_bavail * disk.f_bsize);
        Ecrire_fichier("/pictures/full/filler", Octets(room - disk.f_bsize));
        Nouvelle_image(120, 90,
                       [](int x, int y) { return (x * x * 7 + y * y * 13 + x * y) % 251; });
        Laisser_la_page_a_sauver(Principal_Tenue);
        // A brush, mostly small, fits: its save offers the small picture's name.
        Brosse_Repertoire_courant = Brosse_Repertoire_fichier = "/pictures/full";
        Brosse_Nom_fichier = "small.pkm";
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

    bool full_disk = false;
    bool read_only_folder = false;
    std::set<int> tools;
    std::map<std::pair<int, int>, std::string> windows; // by size
};

TEST_F(RandomInput, NothingBreaksAndNothingIsLeftOnTheScreen)
{
    const int seed = Variable_ou("PIMBRA_SEED", 1);
    const int events = Variable_ou("PIMBRA_EVENTS", 25'000);

    // The file selector deletes and overwrites whatever it is led to.
    std::filesystem::copy(program_folder.Chemin(), work_folder / ".program");
    Confinement confined(work_folder.Chemin());
    if (!confined.Etabli())
        GTEST_SKIP() << "this system cannot confine the run to its folder";
    Repertoire_du_programme = "/.program";
    setenv("HOME", "/pictures", 1);

    // Only now, since a confinement must be made before the process has a second thread.
    Garde_contre_l_attente hang;
    Garde_des_pages kept;
    std::optional<Garde_des_fichiers> files;
    Demarrer_avec(Pimbra_sans_fin, [&] {
        hang.Noter_un_pas(Dernier_evenement());
        kept.Verifier();
        if (files)
            files->Verifier(Dernier_evenement(),
                            Joindre_chemin(Brouillon_Repertoire_fichier, Brouillon_Nom_fichier));
    });
    Semer_des_fichiers(confined);
    if (!full_disk || !read_only_folder)
        std::printf("This system gives the run no %s: saves there are not tried.\n",
                    !full_disk && !read_only_folder ? "full disk nor read-only folder"
                    : !full_disk                    ? "full disk"
                                                    : "read-only folder");
    Config.Copie_BAK = seed % 4 != 0;
    // A load then keeps the colours that its file does not set.
    Config.Effacer_palette = seed % 3 != 0;
    const Surveillance_des_commandes watched;
    files.emplace("/", std::vector<std::string>{"/.program/pimb.ini", "/.program/pimb.cfg"});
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
    const Garde_des_fichiers::Cas_rencontres reached = files->Rencontres();
    std::printf("Saves that failed over a file: %d, refused over a read-only file: %d; backups "
                "over the other page's file: %d\n",
                reached.Echecs_sur_un_fichier, reached.Refus_sur_un_fichier_protege,
                reached.Backups_sur_l_autre_page);
    Arreter_programme();
    files.reset();

    // A run stopped by a failure has not had the time to get anywhere.
    if (HasFailure())
        return;
    EXPECT_GE(tools.size(), 20U) << "the run no longer gets into the tools";
    EXPECT_GE(windows.size(), 20U) << "the run no longer gets into the windows";
}

} // namespace
