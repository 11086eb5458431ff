/*
 * Names and prepares the backup of a picture file. The contents are copied into a pending
 * replacement, which takes the backup name later.
 */
#include "commands/files/backup_copy.hpp"

#include "common/byte_io.hpp"
#include "common/paths.hpp"
#include "common/safe_replace.hpp"
#include "picture_files/load_save.hpp"

#include <sys/stat.h>

namespace {

bool Copier(FILE* original, FILE* copy)
{
    // A private picture gets a private backup, but one that the next save can replace.
    if (struct stat status = {}; fstat(fileno(original), &status) == 0)
        fchmod(fileno(copy), (status.st_mode & ACCESSPERMS) | S_IWUSR);

    // The last block is usually short, so the count that fread returns decides how much is
    // written. A read error ends the loop and makes the result false.
    std::array<u8, BUFSIZ> block{};
    while (!std::feof(original) && !std::ferror(original))
        write_bytes(copy, block.data(), std::fread(block.data(), 1, block.size(), original));
    return !std::ferror(original);
}

} // namespace

std::string Nom_fichier_backup(const std::string& path)
{
    // The search starts at the file name, so that dots in directories do not count:
    // "/art.old/cat.v2.gif" becomes "/art.old/cat.BAK".
    const std::size_t name_start = path.size() - Extraire_nom_fichier(path).size();
    return path.substr(0, path.find('.', name_start)) + ".BAK";
}

std::string Backup_distinct_du_fichier(const std::string& path)
{
    std::string backup = Nom_fichier_backup(path);
    return Meme_fichier(backup, path) ? std::string() : backup;
}

Remplacement_en_attente Preparer_le_backup_du_fichier_sauvegarde()
{
    const std::string path = Nom_fichier_complet();
    const Fichier original = Ouvrir_en_lecture(path);
    if (!original)
        return {};
    return Preparer_remplacement(Nom_fichier_backup(path),
                                 [&](FILE* copy) { return Copier(original.get(), copy); });
}
