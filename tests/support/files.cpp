/*
 * Reads and writes whole files, runs shell commands, and stages file system failures. An object
 * that stages a failure changes state of the whole process when made and undoes it when destroyed:
 * either the limit on file size, or one of two optionals that the wrapped chdir, opendir and
 * readdir consult at each call. Each optional has room for one entry, so a second object of the
 * same type replaces the first's, and the end of either clears it.
 */
#include "support/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Moves the soft limit alone, since an unprivileged process could not raise the hard one again,
// and returns the old value for the restore. Beyond the limit, write fails with EFBIG only where
// SIGXFSZ is ignored or caught; by default that signal ends the process.
u64 Limiter_taille_des_fichiers(u64 bytes)
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    const u64 previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

struct Interdiction {
    std::string Dossier; // canonical
    Dossier_interdit::Refus Refus;
};
std::optional<Interdiction> forbidden;

bool Refuse(const char* path, Dossier_interdit::Refus call)
{
    // Both sides are canonical, so a relative path or a symbolic link to the folder is refused
    // too. A path that does not resolve goes on to the real call, which sets its own errno.
    std::error_code missing;
    if (!forbidden || forbidden->Refus != call ||
        fs::canonical(path, missing) != forbidden->Dossier || missing)
        return false;
    errno = EACCES;
    return true;
}

struct Cachette {
    dev_t Appareil; // of the folder
    ino_t Inode;
    std::string Nom;
};
std::optional<Cachette> hidden;

bool Cache(DIR* directory, const dirent* entry)
{
    // An open DIR does not tell its path, so device and inode identify the folder, however it was
    // reached.
    struct stat status = {};
    return hidden && entry->d_name == hidden->Nom && fstat(dirfd(directory), &status) == 0 &&
           status.st_dev == hidden->Appareil && status.st_ino == hidden->Inode;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {

int __real_chdir(const char* path);
DIR* __real_opendir(const char* path);
dirent* __real_readdir(DIR* directory);

int __wrap_chdir(const char* path)
{
    return Refuse(path, Dossier_interdit::ENTRER) ? -1 : __real_chdir(path);
}

DIR* __wrap_opendir(const char* path)
{
    return Refuse(path, Dossier_interdit::LISTER) ? nullptr : __real_opendir(path);
}

dirent* __wrap_readdir(DIR* directory)
{
    dirent* entry = __real_readdir(directory);
    // The caller must not see a gap, so the next visible entry takes the hidden one's place. The
    // null at the end of the listing passes through.
    while (entry != nullptr && Cache(directory, entry))
        entry = __real_readdir(directory);
    return entry;
}
}
// NOLINTEND(bugprone-reserved-identifier)

Dossier_temporaire::Dossier_temporaire()
    : path(fs::canonical(fs::temp_directory_path()) / "pimbra-test-XXXXXX")
{
    // mkdtemp writes the name it chose over the X's, in place, so path is the real folder from
    // here on.
    if (mkdtemp(path.data()) == nullptr)
        throw std::runtime_error("cannot make " + path);
}

Dossier_temporaire::~Dossier_temporaire()
{
    // With an error code remove_all does not throw on a file system error, which in a destructor
    // would end the program.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::vector<std::string> Dossier_temporaire::Contenu() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Lire_texte(const std::string& path)
{
    std::string text(fs::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text));
    return text;
}

Octets Lire_fichier(const std::string& path)
{
    const std::string text = Lire_texte(path);
    return {text.begin(), text.end()};
}

void Ecrire_texte(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

void Ecrire_fichier(const std::string& path, const Octets& content)
{
    Ecrire_texte(path, {content.begin(), content.end()});
}

std::string Fichier_construit(const std::string& name)
{
    return DOSSIER_DES_PROGRAMMES "/" + name;
}

Disque_plein::Disque_plein(u64 bytes) : previous(Limiter_taille_des_fichiers(bytes)) {}

Disque_plein::~Disque_plein()
{
    Limiter_taille_des_fichiers(previous);
}

Dossier_interdit::Dossier_interdit(const std::string& path, Refus refused)
{
    forbidden = {fs::canonical(path), refused};
}

Dossier_interdit::~Dossier_interdit()
{
    forbidden.reset();
}

Entree_cachee::Entree_cachee(const std::string& path)
{
    const fs::path file(path);
    struct stat status = {};
    // Only the folder has to exist, not the file. A bare name has an empty parent path and throws.
    if (stat(file.parent_path().c_str(), &status) != 0)
        throw std::runtime_error("no folder for " + path);
    hidden = {status.st_dev, status.st_ino, file.filename()};
}

Entree_cachee::~Entree_cachee()
{
    hidden.reset();
}

Resultat_de_commande Lancer_commande(const std::string& command)
{
    // The parentheses make 2>&1 cover each part of a compound command.
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    // Reading to the end before pclose keeps a command with much output from blocking on a full
    // pipe.
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe))
        output += static_cast<char>(byte);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
