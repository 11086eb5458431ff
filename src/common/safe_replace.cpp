#include "common/safe_replace.hpp"

#include "common/byte_io.hpp"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int MAX_LIENS = 40;
constexpr mode_t DROITS_D_ECRITURE = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t DROITS_PAR_DEFAUT = 0666;

// The file at the end of a chain of links. It need not exist yet.
fs::path Cible_finale(fs::path path)
{
    for (int depth = 0; depth < MAX_LIENS; ++depth) {
        std::error_code not_a_link;
        const fs::path target = fs::read_symlink(path, not_a_link);
        if (not_a_link)
            break;
        path = path.parent_path() / target;
    }
    return path;
}

// The owner and mode that the new file must have; nothing when the target may not be replaced.
std::optional<struct stat> Attributs_a_donner(const fs::path& target)
{
    struct stat status = {};
    if (lstat(target.c_str(), &status) == 0) {
        // The mode is tested as well, because access() grants root everything.
        const bool writable =
            (status.st_mode & DROITS_D_ECRITURE) != 0 && access(target.c_str(), W_OK) == 0;
        return S_ISREG(status.st_mode) && writable ? std::optional(status) : std::nullopt;
    }
    if (errno != ENOENT)
        return std::nullopt;
    const mode_t mask = umask(0);
    umask(mask);
    status.st_mode = DROITS_PAR_DEFAUT & ~mask;
    status.st_uid = static_cast<uid_t>(-1);
    status.st_gid = static_cast<gid_t>(-1);
    return status;
}

// Takes over the descriptor, and closes it whatever happens.
bool Remplir(int descriptor, const std::function<bool(FILE*)>& write)
{
    Fichier file(fdopen(descriptor, "wb"));
    if (!file) {
        close(descriptor);
        return false;
    }
    try {
        return write(file.get()) && std::fflush(file.get()) == 0 && !std::ferror(file.get()) &&
               fsync(descriptor) == 0 && std::fclose(file.release()) == 0;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

Remplacement_en_attente::~Remplacement_en_attente()
{
    Abandonner();
}

Remplacement_en_attente::Remplacement_en_attente(Remplacement_en_attente&& other) noexcept
    : temporary(std::exchange(other.temporary, {})), target(std::move(other.target))
{
}

Remplacement_en_attente&
Remplacement_en_attente::operator=(Remplacement_en_attente&& other) noexcept
{
    if (this != &other) {
        Abandonner();
        temporary = std::exchange(other.temporary, {});
        target = std::move(other.target);
    }
    return *this;
}

bool Remplacement_en_attente::Valider()
{
    if (temporary.empty() || std::rename(temporary.c_str(), target.c_str()) != 0)
        return false;
    temporary.clear();
    return true;
}

void Remplacement_en_attente::Abandonner()
{
    if (!temporary.empty())
        std::remove(std::exchange(temporary, {}).c_str());
}

Remplacement_en_attente Preparer_remplacement(const std::string& path,
                                              const std::function<bool(FILE*)>& write)
{
    // Passing a file-size limit must be a failed write, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);

    const fs::path target = Cible_finale(path);
    const auto attributes = Attributs_a_donner(target);
    if (!attributes)
        return {};

    std::string temporary = target.parent_path() / ".pimbra-XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return {};
    // Some file systems have neither owners nor modes, and that must not cost the user a save.
    std::ignore = fchown(descriptor, attributes->st_uid, attributes->st_gid);
    fchmod(descriptor, attributes->st_mode & ALLPERMS);

    Remplacement_en_attente pending(temporary, target);
    if (!Remplir(descriptor, write))
        return {};
    return pending;
}

bool Remplacer_fichier(const std::string& path, const std::function<bool(FILE*)>& write)
{
    Remplacement_en_attente pending = Preparer_remplacement(path, write);
    return pending && pending.Valider();
}

std::string Fichier_vise(const std::string& path)
{
    return Cible_finale(path);
}
