// What the file selector does to its state and to the disk. The browsed directory is the process's
// current one, and Principal_Nom_fichier is the text of the name field. Nothing here draws.
#pragma once

#include <string>

// Takes the current directory for the browsed one.
void Determiner_repertoire_courant();

// Reads and sorts the list through the filter, leaving the bar where it was as far as possible.
void Relire_liste_fichiers();

// Browses a directory of this one, with the bar on the way back. Returns false, having changed
// nothing, when the directory cannot be both entered and listed.
[[nodiscard]] bool Entrer_dans_le_repertoire(const std::string& name);

// Lists the directory through another filter. The name field keeps its text, which is what Load or
// Save would take, and the bar goes to it when the new list shows it, else to the top.
void Changer_de_filtre(int format);

// Makes the filter a format in which the picture can be saved under its own name.
void Choisir_le_format_de_sauvegarde();

// Gives a name that has no dot one, and the filter's extension.
void Completer_le_nom();

// Whether the name field and the bar stand for the same entry. A save starts with the picture's
// name in the field, wherever the bar is.
bool Le_nom_est_celui_de_la_barre();

// Removes the file or empty directory under the bar, and reads the list again if that worked.
[[nodiscard]] bool Supprimer_l_element();

// The path in at most `room` characters, with directories from its middle left out.
std::string Chemin_abrege(const std::string& path, std::size_t room);
