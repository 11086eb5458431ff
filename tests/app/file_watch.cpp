/*
 * Checks that the files under a watched folder change only as the program's commands allow. Saves
 * and deletes are noted in a shared list by the two Noter functions. Verifier takes that list,
 * counts the notable cases, and compares a fresh survey of the folder with the last one, kept in
 * seen; apart from settings files and folders, a difference that no successful command explains is
 * a test failure. inotify only tells whether a survey is needed, and the new survey is the base of
 * the next check.
 */
#include "app/file_watch.hpp"

#include "commands/files/backup_copy.hpp"
#include "core/state/config.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

struct Commande_vue {
    bool Sauvegarde; // or a delete
    std::string Fichier;
    bool Reussie;
};

namespace {

// Written by the program's thread while the test's waits, and read by the test's while the other
// waits.
std::vector<Commande_vue> commands_seen;

// Mixes the bytes in one by one, so that their order counts too. A file that cannot be opened
// gives the same value as an empty one.
u64 Empreinte_de(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    u64 hash = 14695981039346656037ULL;
    for (std::istreambuf_iterator<char> byte(file), end; byte != end; ++byte)
        hash = (hash ^ static_cast<u8>(*byte)) * 1099511628211ULL;
    return hash;
}

std::string Normal(const std::string& path)
{
    return fs::path(path).lexically_normal().string();
}

// The name that a path finally reaches, links followed.
std::string Atteint(const std::string& path)
{
    std::error_code ignored;
    // Follows links in the part of the path that exists and keeps the rest, so a file not yet made
    // still gets a name.
    const fs::path reached = fs::weakly_canonical(path, ignored);
    return reached.empty() ? Normal(path) : reached.string();
}

std::string En_mots(const std::vector<Commande_vue>& commands)
{
    if (commands.empty())
        return "no command wrote or deleted a file";
    std::string words;
    for (const Commande_vue& command : commands)
        words += std::string(words.empty() ? "" : ", ") +
                 (command.Sauvegarde ? "the save of " : "the delete of ") + command.Fichier +
                 (command.Reussie ? " succeeded" : " failed");
    return words;
}

// Where a save fails before it opens any file.
bool Sur_un_disque_en_lecture_seule(const std::string& path)
{
    struct statvfs disk = {};
    return statvfs(fs::path(path).parent_path().c_str(), &disk) == 0 &&
           (disk.f_flag & ST_RDONLY) != 0;
}

} // namespace

void Noter_une_sauvegarde(const std::string& file, bool succeeded)
{
    commands_seen.push_back({true, Normal(file), succeeded});
}

void Noter_une_suppression(const std::string& path, bool succeeded)
{
    commands_seen.push_back({false, Normal(path), succeeded});
}

bool Garde_des_fichiers::Etat::Protege() const
{
    // Mode 0444 is protected and 0644 is not: one write bit, for owner, group or others, is
    // enough.
    return Type == S_IFREG && (Droits & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

Garde_des_fichiers::Garde_des_fichiers(std::string watched, std::vector<std::string> settings)
    : folder(std::move(watched)), notifications(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      settings_files(std::move(settings)), seen(Relever())
{
    // Commands noted before this guard began belong to none of its checks.
    commands_seen.clear();
}

Garde_des_fichiers::~Garde_des_fichiers()
{
    if (notifications >= 0)
        close(notifications);
}

// Whether no folder has been told of a change since the last look. Reading a file or a folder, as
// a load or the file selector does, is no change.
bool Garde_des_fichiers::Rien_n_a_change()
{
    // Without inotify nothing can be ruled out, so Verifier surveys the folder at every call.
    if (notifications < 0)
        return false;
    bool quiet = true;
    std::array<char, 4096> events{};
    // The events are drained without a look at what they say, so that the next call sees only new
    // ones. The descriptor does not block: read fails once the queue is empty.
    while (read(notifications, events.data(), events.size()) > 0)
        quiet = false;
    return quiet;
}

Garde_des_fichiers::Releve Garde_des_fichiers::Relever()
{
    constexpr u32 changes = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM |
                            IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
    // A watch does not reach into subfolders, so each folder gets its own. Every survey asks
    // again, to take in new folders; for one already watched this changes nothing.
    if (notifications >= 0)
        inotify_add_watch(notifications, folder.c_str(), changes);
    Releve found;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        const std::string path = entry->path().string();
        struct stat status = {};
        // An entry may vanish between the listing and this call. lstat describes a link itself,
        // not its target.
        if (lstat(path.c_str(), &status) != 0)
            continue;
        Etat state;
        state.Type = static_cast<int>(status.st_mode & S_IFMT);
        state.Droits = static_cast<int>(status.st_mode & ALLPERMS);
        if (S_ISDIR(status.st_mode) && notifications >= 0)
            inotify_add_watch(notifications, path.c_str(), changes);
        // Folders are left out, as their times change with what they hold. Seconds and nanoseconds
        // are joined into one count: 2 s and 5 ns give 2,000,000,005.
        if (S_ISREG(status.st_mode))
            state.Fiche = {static_cast<long long>(status.st_ino), status.st_size,
                           status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
                           status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
        if (S_ISLNK(status.st_mode))
            state.Lien = fs::read_symlink(path, error).string();
        if (S_ISREG(status.st_mode)) {
            // A file that equals its last record keeps the known hash; the others are read in
            // full.
            const auto before = seen.find(path);
            state.Empreinte = before != seen.end() && before->second == state
                                  ? before->second.Empreinte
                                  : Empreinte_de(path);
        }
        found.emplace(path, state);
    }
    return found;
}

// Tallies in reached the cases that the commands brought about. It looks files up in seen as they
// were before the commands, so it must run before Verifier replaces that survey.
void Garde_des_fichiers::Compter(const std::vector<Commande_vue>& commands,
                                 const std::string& other_page_file)
{
    const auto regular = [&](const std::string& path) -> const Etat* {
        const auto found = seen.find(path);
        return found != seen.end() && found->second.Type == S_IFREG ? &found->second : nullptr;
    };
    for (const Commande_vue& command : commands) {
        if (!command.Sauvegarde)
            continue;
        const std::string file = Atteint(command.Fichier);
        const Etat* old = regular(file);
        if (old == nullptr)
            continue;
        if (old->Protege())
            ++reached.Refus_sur_un_fichier_protege;
        else if (!command.Reussie && !Sur_un_disque_en_lecture_seule(file))
            ++reached.Echecs_sur_un_fichier;
        const std::string backup = Atteint(Nom_fichier_backup(command.Fichier));
        // Counted when a successful save had an existing regular file in its backup's place, and
        // that file is the other page's.
        if (command.Reussie && Config.Copie_BAK && backup != file && regular(backup) != nullptr &&
            !other_page_file.empty() && backup == Atteint(other_page_file))
            ++reached.Backups_sur_l_autre_page;
    }
}

void Garde_des_fichiers::Verifier(const std::string& event, const std::string& other_page_file)
{
    // Emptied as it is taken, so that each command is judged in one check only.
    const std::vector<Commande_vue> commands = std::exchange(commands_seen, {});
    Compter(commands, other_page_file);
    // The order matters: the notifications are drained even when there are commands to judge.
    if (Rien_n_a_change() && commands.empty())
        return;
    Releve now = Relever();
    // Events may leave no trace, as when a file is made and deleted between two checks.
    if (now.size() == seen.size() &&
        std::equal(now.begin(), now.end(), seen.begin(), [](const auto& one, const auto& other) {
            return one.first == other.first && one.second == other.second;
        })) {
        seen = std::move(now);
        return;
    }

    // What the commands may change, and what a backup must then hold.
    std::set<std::string> may_change;
    std::map<std::string, u64> backups; // by name, the bytes that the saved file held before
    std::vector<std::string> deleted;
    const auto before = [&](const std::string& path) -> const Etat* {
        const auto found = seen.find(path);
        return found == seen.end() ? nullptr : &found->second;
    };
    for (const Commande_vue& command : commands) {
        if (!command.Reussie)
            continue;
        if (!command.Sauvegarde) {
            deleted.push_back(command.Fichier);
            may_change.insert(command.Fichier);
            continue;
        }
        const std::string file = Atteint(command.Fichier);
        // A save through a link may alter the link or its target, so both names are allowed.
        may_change.insert({command.Fichier, file});
        if (!Config.Copie_BAK)
            continue;
        const std::string backup = Nom_fichier_backup(command.Fichier);
        // A backup that would be the saved file itself is not made.
        if (Atteint(backup) == file)
            continue;
        // seen is still the survey from before the save, so its hash is that of the bytes to be
        // backed up. Below, 0 stands for no such file.
        const Etat* old = before(file);
        for (const std::string& name : {backup, Atteint(backup)}) {
            may_change.insert(name);
            // With no file to copy, there is no backup to make.
            backups[name] = old != nullptr && old->Type == S_IFREG ? old->Empreinte : 0;
        }
    }

    // Names come from both surveys, as one alone would miss files that appeared or were removed.
    std::set<std::string> names;
    for (const auto& [name, state] : seen)
        names.insert(name);
    for (const auto& [name, state] : now)
        names.insert(name);
    for (const std::string& name : names) {
        const auto old = seen.find(name);
        const auto found = now.find(name);
        const bool was = old != seen.end();
        const bool is = found != now.end();
        if (was && is && old->second == found->second)
            continue;
        // A folder's own times change with what it holds, which is checked name by name.
        if (was && is && old->second.Type == S_IFDIR && found->second.Type == S_IFDIR)
            continue;
        const std::string how = !was ? "appeared" : !is ? "was removed" : "changed";
        const auto failure = [&](const std::string& why) {
            ADD_FAILURE() << "After " << event << ": " << name << " " << how << ", but " << why;
        };
        if (std::find(settings_files.begin(), settings_files.end(), name) != settings_files.end())
            continue;
        // Comes before the check on protection, so a protected file may be deleted.
        if (std::find(deleted.begin(), deleted.end(), name) != deleted.end()) {
            if (is)
                failure("its delete succeeded");
            continue;
        }
        // Asked before may_change, as even a save reported as successful does not excuse a change
        // to a protected file.
        if (was && old->second.Protege()) {
            failure("it may not be written; " + En_mots(commands));
            continue;
        }
        // Failed commands added no names, so a trace that one leaves, such as a partly written
        // file, is reported here.
        if (!may_change.contains(name)) {
            failure(En_mots(commands));
            continue;
        }
        if (const auto backup = backups.find(name); backup != backups.end()) {
            if (backup->second == 0)
                failure("the saved file did not exist, so there was nothing to back up");
            else if (!is || found->second.Type != S_IFREG ||
                     found->second.Empreinte != backup->second)
                failure("the backup does not hold what the saved file held before; " +
                        En_mots(commands));
        }
    }
    // Taken even after failures, so that a difference is reported once and not again at each later
    // check.
    seen = std::move(now);
}
