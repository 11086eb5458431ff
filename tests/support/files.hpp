// Files for a test to work on.
#pragma once

#include "common/types.hpp"

#include <string>
#include <vector>

using Octets = std::vector<u8>;

// A new empty folder, removed with all it holds at the end of the test.
class Dossier_temporaire {
public:
    Dossier_temporaire();
    ~Dossier_temporaire();
    Dossier_temporaire(const Dossier_temporaire&) = delete;
    Dossier_temporaire& operator=(const Dossier_temporaire&) = delete;

    const std::string& Chemin() const { return path; }
    std::string operator/(const std::string& name) const { return path + '/' + name; }

    // The names in it, sorted.
    std::vector<std::string> Contenu() const;

private:
    std::string path;
};

Octets Lire_fichier(const std::string& path);
std::string Lire_texte(const std::string& path);
void Ecrire_fichier(const std::string& path, const Octets& content);
void Ecrire_texte(const std::string& path, const std::string& content);

// The path of a program or a data file that the build made, such as "pimb.dat".
std::string Fichier_construit(const std::string& name);

// While it lives, a write past `bytes` fails as it would on a full disk.
class Disque_plein {
public:
    explicit Disque_plein(u64 bytes);
    ~Disque_plein();
    Disque_plein(const Disque_plein&) = delete;
    Disque_plein& operator=(const Disque_plein&) = delete;

private:
    u64 previous;
};

// While it lives, the program's calls fail on this folder as they do for a user who lacks the right
// to enter it (chdir) or to list it (opendir). std::filesystem, which makes these calls from
// inside its own library, still reaches it.
class Dossier_interdit {
public:
    enum Refus { ENTRER, LISTER };
    Dossier_interdit(const std::string& path, Refus refused);
    ~Dossier_interdit();
    Dossier_interdit(const Dossier_interdit&) = delete;
    Dossier_interdit& operator=(const Dossier_interdit&) = delete;
};

// While it lives, the program's listings of the folder that holds this file leave its name out
// (readdir), though the name still reaches the file. A hard link so hidden stands for a name in
// another case by which a file system that ignores case reaches the one entry that it lists.
class Entree_cachee {
public:
    explicit Entree_cachee(const std::string& path);
    ~Entree_cachee();
    Entree_cachee(const Entree_cachee&) = delete;
    Entree_cachee& operator=(const Entree_cachee&) = delete;
};

struct Resultat_de_commande {
    int Statut;
    std::string Sortie; // standard output and standard error together
};

// Runs a shell command to its end.
Resultat_de_commande Lancer_commande(const std::string& command);
