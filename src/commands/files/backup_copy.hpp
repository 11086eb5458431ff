// The copy that a save may keep of the file that it replaces.
#pragma once

#include "common/safe_replace.hpp"

#include <string>

// The path with "BAK" after the first dot of its file name, which is given one if it has none.
std::string Nom_fichier_backup(const std::string& path);

// The backup name of the file, or nothing when it reaches the file itself: a backup renamed over
// its own file would put the old picture back over the new one.
std::string Backup_distinct_du_fichier(const std::string& path);

// A copy of the picture's file, to take its backup name once the save has written the new file
// whole: a save that fails changes neither. Empty when the copy cannot be made. The caller sees
// that the backup is distinct from the file.
[[nodiscard]] Remplacement_en_attente Preparer_le_backup_du_fichier_sauvegarde();
