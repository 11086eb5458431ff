// The copy that a save may keep of the file that it replaces.
#pragma once

#include <string>

// The path with "BAK" after the first dot of its file name, which is given one if it has none.
std::string Nom_fichier_backup(const std::string& path);

// Copies the picture's file to its backup name. The file itself stays, for the save may yet fail.
[[nodiscard]] bool Backup_du_fichier_sauvegarde();
