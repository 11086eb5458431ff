// The random run's watch on its files: quiet where the commands account for every change, and
// naming the file where they do not.
#include "app/file_watch.hpp"
#include "core/state/config.hpp"
#include "support/files.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* Nom;
    std::function<void(const Dossier_temporaire&)> Evenement;
    const char* Echec; // part of the failure, or none when the watch must stay quiet
};

TEST(FileWatch, ChangesOnlyWhatTheCommandsSay)
{
    const auto save = [](const Dossier_temporaire& folder, const char* bytes, bool succeeded) {
        Ecrire_fichier(folder / "a.pkm", Octets(bytes, bytes + 3));
        Noter_une_sauvegarde(folder / "a.pkm", succeeded);
    };
    const auto backup = [](const Dossier_temporaire& folder, const char* bytes) {
        Ecrire_fichier(folder / "a.BAK", Octets(bytes, bytes + 3));
    };
    const Cas cases[] = {
        {"nothing", [](const Dossier_temporaire&) {}, nullptr},
        {"a save", [&](const auto& folder) { save(folder, "new", true); }, nullptr},
        {"a save and its backup of the old file",
         [&](const auto& folder) {
             backup(folder, "old");
             save(folder, "new", true);
         },
         nullptr},
        {"a delete",
         [](const auto& folder) {
             std::filesystem::remove(folder / "b.pkm");
             Noter_une_suppression(folder / "b.pkm", true);
         },
         nullptr},
        {"a file changed by no command",
         [](const auto& folder) { Ecrire_fichier(folder / "b.pkm", {1}); }, "b.pkm changed"},
        {"a save that failed and changed its file",
         [&](const auto& folder) { save(folder, "new", false); }, "a.pkm changed"},
        // As a backup renamed before the save would leave it.
        {"a backup that holds the new picture",
         [&](const auto& folder) {
             backup(folder, "new");
             save(folder, "new", true);
         },
         "a.BAK changed"},
        // Root may write to it, so only the watch can tell that the save should have been refused.
        {"a save that succeeded over a file that may not be written",
         [](const auto& folder) {
             Ecrire_fichier(folder / "locked.pkm", {'n', 'e', 'w'});
             Noter_une_sauvegarde(folder / "locked.pkm", true);
         },
         "locked.pkm changed, but it may not be written"},
    };
    Config.Copie_BAK = true;
    for (const auto& [name, event, failure] : cases) {
        SCOPED_TRACE(name);
        const Dossier_temporaire folder;
        Ecrire_fichier(folder / "a.pkm", {'o', 'l', 'd'});
        Ecrire_fichier(folder / "a.BAK", {'o', 'l', 'o'});
        Ecrire_fichier(folder / "b.pkm", {2});
        Ecrire_fichier(folder / "locked.pkm", {'o', 'l', 'd'});
        std::filesystem::permissions(folder / "locked.pkm", std::filesystem::perms::owner_read);
        Garde_des_fichiers watch(folder.Chemin(), {});
        event(folder);
        if (failure)
            EXPECT_NONFATAL_FAILURE(watch.Verifier("the event"), failure);
        else
            watch.Verifier("the event");
    }
}

} // namespace
