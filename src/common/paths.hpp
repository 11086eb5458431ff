// Paths, as strings of bytes with '/' for the only separator.
#pragma once

#include <dirent.h>
#include <memory>
#include <optional>
#include <string>

struct Fermeture_de_repertoire {
    void operator()(DIR* directory) const { closedir(directory); }
};

// An open listing of a directory, which closes itself.
using Repertoire_ouvert = std::unique_ptr<DIR, Fermeture_de_repertoire>;

// The index of the last '/', or std::string::npos.
std::size_t Position_dernier_slash(const std::string& path);

// What follows the last '/'; the whole path when it has none.
std::string Extraire_nom_fichier(const std::string& path);

// The path up to and including its last '/'. A path without one is taken for a directory.
std::string Extraire_chemin(const std::string& path);

// The directory and the name with exactly one '/' between them.
std::string Joindre_chemin(const std::string& directory, const std::string& name);

// The absolute path, with links resolved.
std::optional<std::string> Chemin_absolu(const std::string& path);

std::optional<std::string> Repertoire_de_travail();

// False only when the system says that there is no such entry: in doubt, a file exists.
bool Fichier_existe(const std::string& path);

// Whether a save under either name would replace the same file, the one question that every
// "is this that file" asks: the same path once the symbolic links are followed, or, for a file
// that exists, one entry of its directory reached by names that differ only in case, as a file
// system that ignores case reaches it. A hard link under another name is another file, in another
// case too, since a save replaces that name alone.
bool Meme_fichier(const std::string& path, const std::string& other);

// True for "..", and for a directory or a link to one, whether or not it may be read.
bool Repertoire_existe(const std::string& path);
