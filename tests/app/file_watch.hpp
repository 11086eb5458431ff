// What the run's files may become after each event: only what its commands say. A save that
// succeeded writes its file, and its backup, which then holds what the file held before; a delete
// removes its file; the settings go to their two files. A save that failed changes nothing, and
// a file that may not be written never changes, whatever a command says.
#pragma once

#include "common/types.hpp"

#include <map>
#include <string>
#include <vector>

// Told by the commands as they run (see watched_commands.cpp).
void Noter_une_sauvegarde(const std::string& file, bool succeeded);
void Noter_une_suppression(const std::string& path, bool succeeded);

// A save or a delete, as the commands told it.
struct Commande_vue;

class Garde_des_fichiers {
public:
    // Everything under the folder, as it is now, is what the next check compares with.
    Garde_des_fichiers(std::string folder, std::vector<std::string> settings_files);
    ~Garde_des_fichiers();
    Garde_des_fichiers(const Garde_des_fichiers&) = delete;
    Garde_des_fichiers& operator=(const Garde_des_fichiers&) = delete;

    // Fails the test, naming the event, each file and the commands, for any change that they do
    // not account for. `other_page_file` is the file that the name of the page not shown gives.
    void Verifier(const std::string& event, const std::string& other_page_file = {});

    // How often the commands met the cases where a save could lose a file, so that a run can
    // tell whether it got there.
    struct Cas_rencontres {
        int Echecs_sur_un_fichier = 0; // saves that failed over a file that they could replace
        int Refus_sur_un_fichier_protege = 0; // saves over a file that may not be written
        int Backups_sur_l_autre_page = 0;     // backups that replaced the other page's file
    };
    const Cas_rencontres& Rencontres() const { return reached; }

private:
    struct Etat {
        int Type = 0;                     // as in st_mode
        int Droits = 0;                   // the permission bits of st_mode
        std::array<long long, 4> Fiche{}; // inode, size, and when it last changed
        std::string Lien;                 // where a link leads
        u64 Empreinte = 0;                // of a file's bytes
        bool operator==(const Etat& other) const
        {
            return Type == other.Type && Droits == other.Droits && Fiche == other.Fiche &&
                   Lien == other.Lien;
        }
        // Root may write to any file, so it is the mode that says whether a save may.
        bool Protege() const;
    };
    using Releve = std::map<std::string, Etat>;

    // Adds the commands to the cases met, from the files as they were before them.
    void Compter(const std::vector<Commande_vue>& commands, const std::string& other_page_file);

    // Also watches each folder, so that a check after an event that touched no file, and ran no
    // command, can stop at once.
    Releve Relever();
    bool Rien_n_a_change();

    std::string folder;
    int notifications;
    std::vector<std::string> settings_files;
    Releve seen;
    Cas_rencontres reached;
};
