// What the run's files may become after each event: only what its commands say. A save that
// succeeded writes its file, and its backup, which then holds what the file held before; a delete
// removes its file; the settings go to their two files. A save that failed changes nothing.
#pragma once

#include "common/types.hpp"

#include <map>
#include <string>
#include <vector>

// Told by the commands as they run (see watched_commands.cpp).
void Noter_une_sauvegarde(const std::string& file, bool succeeded);
void Noter_une_suppression(const std::string& path, bool succeeded);

class Garde_des_fichiers {
public:
    // Everything under the folder, as it is now, is what the next check compares with.
    Garde_des_fichiers(std::string folder, std::vector<std::string> settings_files);
    ~Garde_des_fichiers();
    Garde_des_fichiers(const Garde_des_fichiers&) = delete;
    Garde_des_fichiers& operator=(const Garde_des_fichiers&) = delete;

    // Fails the test, naming the event, each file and the commands, for any change that they do
    // not account for.
    void Verifier(const std::string& event);

private:
    struct Etat {
        int Type = 0;                     // as in st_mode
        std::array<long long, 4> Fiche{}; // inode, size, and when it last changed
        std::string Lien;                 // where a link leads
        u64 Empreinte = 0;                // of a file's bytes
        bool operator==(const Etat& other) const
        {
            return Type == other.Type && Fiche == other.Fiche && Lien == other.Lien;
        }
    };
    using Releve = std::map<std::string, Etat>;

    // Also watches each folder, so that a check after an event that touched no file, and ran no
    // command, can stop at once.
    Releve Relever();
    bool Rien_n_a_change();

    std::string folder;
    int notifications;
    std::vector<std::string> settings_files;
    Releve seen;
};
