#include "common/paths.hpp"

#include "common/safe_replace.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

std::size_t Position_dernier_slash(const std::string& path)
{
    return path.rfind('/');
}

std::string Extraire_nom_fichier(const std::string& path)
{
    const std::size_t slash = Position_dernier_slash(path);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Extraire_chemin(const std::string& path)
{
    const std::size_t slash = Position_dernier_slash(path);
    return slash == std::string::npos ? path + '/' : path.substr(0, slash + 1);
}

std::string Joindre_chemin(const std::string& directory, const std::string& name)
{
    return directory.ends_with('/') ? directory + name : directory + '/' + name;
}

std::optional<std::string> Chemin_absolu(const std::string& path)
{
    std::error_code error;
    const auto absolute = std::filesystem::canonical(path, error);
    return error ? std::nullopt : std::optional(absolute.string());
}

std::optional<std::string> Repertoire_de_travail()
{
    std::error_code error;
    const auto directory = std::filesystem::current_path(error);
    return error ? std::nullopt : std::optional(directory.string());
}

bool Fichier_existe(const std::string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 || errno != ENOENT;
}

namespace {

// The path that a name finally reaches once its links are followed, and where that file exists,
// the device and inode of the file and of its directory.
struct Fichier_atteint {
    std::filesystem::path Chemin;
    std::optional<std::pair<dev_t, ino_t>> Fichier;
    std::optional<std::pair<dev_t, ino_t>> Repertoire;
};

std::optional<std::pair<dev_t, ino_t>> Inode(const std::filesystem::path& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

std::optional<Fichier_atteint> Atteindre(const std::string& name)
{
    std::error_code error;
    auto path = std::filesystem::weakly_canonical(Fichier_vise(name), error);
    if (error)
        return std::nullopt;
    auto file = Inode(path);
    auto directory = file ? Inode(path.parent_path()) : std::nullopt;
    return Fichier_atteint{std::move(path), file, directory};
}

bool Egaux_sans_la_casse(const std::string& name, const std::string& other)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(name, other, {}, lower, lower);
}

// Whether the directory lists each name as an entry of its own. Where case is ignored it lists
// one entry, under the case it was made in. A directory that cannot be listed is taken for such a
// one, since a save under one name would then replace the other.
bool Deux_entrees(const std::filesystem::path& directory, const std::string& name,
                  const std::string& other)
{
    const Repertoire_ouvert listing(opendir(directory.c_str()));
    bool first = false;
    bool second = false;
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        first = first || name == entry->d_name;
        second = second || other == entry->d_name;
    }
    return first && second;
}

} // namespace

bool Meme_fichier(const std::string& path, const std::string& other)
{
    const auto first = Atteindre(path);
    const auto second = Atteindre(other);
    if (!first || !second)
        return false;
    if (first->Chemin == second->Chemin)
        return true;
    // Two paths to one entry: a name in another case where the system ignores it, or a folder
    // mounted twice. Hard links stay apart, in another case too, since a save replaces one name.
    const std::string name = first->Chemin.filename();
    const std::string other_name = second->Chemin.filename();
    return first->Fichier && first->Fichier == second->Fichier && first->Repertoire &&
           first->Repertoire == second->Repertoire && Egaux_sans_la_casse(name, other_name) &&
           (name == other_name || !Deux_entrees(first->Chemin.parent_path(), name, other_name));
}

bool Repertoire_existe(const std::string& path)
{
    struct stat status = {};
    return path == ".." || (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
}
