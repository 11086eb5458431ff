#include "common/paths.hpp"

#include "common/safe_replace.hpp"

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

bool Meme_fichier(const std::string& path, const std::string& other)
{
    const auto resolved = [](const std::string& name) {
        std::error_code error;
        const auto real = std::filesystem::weakly_canonical(Fichier_vise(name), error);
        return error ? std::optional<std::filesystem::path>() : std::optional(real);
    };
    const auto first = resolved(path);
    return first && first == resolved(other);
}

bool Repertoire_existe(const std::string& path)
{
    struct stat status = {};
    return path == ".." || (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
}
