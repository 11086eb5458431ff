/*
 * Keeps the browsed directory, the list, the filter and the selection bar of the file selector in
 * step. A change of directory or filter first updates its own state, then reads the list again,
 * and places the bar last, since the bar needs the new list. Deleting an entry ends with the same
 * new reading.
 */
#include "commands/files/browsing.hpp"

#include "commands/files/selection_bar.hpp"
#include "common/paths.hpp"
#include "core/state/file_selector.hpp"
#include "picture_files/format_table.hpp"

#include <dirent.h>
#include <tuple>
#include <unistd.h>

namespace {

bool Se_laisse_lister(const std::string& name)
{
    DIR* directory = opendir(name.c_str());
    return directory != nullptr && closedir(directory) == 0;
}

} // namespace

void Determiner_repertoire_courant()
{
    // The current directory may have been removed, and the list must be that of the path shown.
    if (!Repertoire_de_travail())
        std::ignore = chdir("/");
    Principal_Repertoire_courant = Repertoire_de_travail().value_or("/");
}

void Relire_liste_fichiers()
{
    Lire_liste_des_fichiers(Principal_Format);
    Trier_la_liste_des_fichiers();
    Selectionner_l_element(Barre_du_fileselect().Selection());
}

bool Entrer_dans_le_repertoire(const std::string& name)
{
    // Worked out before chdir, while the old path is still known: going up from "/home/art" puts
    // the bar on "art", going down puts it on the parent entry.
    const std::string way_back = name == REPERTOIRE_PARENT
                                     ? Extraire_nom_fichier(Principal_Repertoire_courant)
                                     : REPERTOIRE_PARENT;
    // One that may be entered but not read would pass for empty.
    if (!Se_laisse_lister(name) || chdir(name.c_str()) != 0)
        return false;
    Determiner_repertoire_courant();
    Relire_liste_fichiers();
    Placer_barre_de_selection_sur(way_back);
    return true;
}

void Changer_de_filtre(int format)
{
    Principal_Format = format;
    Relire_liste_fichiers();
    Placer_barre_de_selection_sur(Principal_Nom_fichier);
}

void Choisir_le_format_de_sauvegarde()
{
    // A palette filter left from an earlier visit would replace the picture's file by its colours.
    if (Principal_Format != FORMAT_TOUS && Fiche_du_format(Principal_Format).Format_Backup_done)
        return;
    // The picture's own format takes over when the filter shows all files or its format lacks
    // Format_Backup_done.
    Principal_Format = Principal_Format_fichier;
    Select_Home();
}

void Completer_le_nom()
{
    if (Principal_Nom_fichier.find('.') != std::string::npos)
        return;
    // With the filter for all files the name keeps a bare dot: "cat" becomes "cat.".
    Principal_Nom_fichier += '.';
    if (Principal_Format != FORMAT_TOUS)
        Principal_Nom_fichier += Fiche_du_format(Principal_Format).Format_Extension;
}

bool Le_nom_est_celui_de_la_barre()
{
    const Element_fileselect* entry = Determiner_element_de_la_liste();
    return entry != nullptr && entry->Nom_complet == Principal_Nom_fichier;
}

bool Supprimer_l_element()
{
    // A removal shifts the entries of the list, so a place remembered for the same directory
    // starts again from the top.
    if (Brouillon_Repertoire_courant == Principal_Repertoire_courant)
        Brouillon_File_list_Position = Brouillon_File_list_Decalage = 0;
    // The bar must be on an entry, as the pointer is used unchecked. Both `entry` and `name` point
    // into the list and end with the new reading below.
    const Element_fileselect& entry = *Determiner_element_de_la_liste();
    const char* name = entry.Nom_complet.c_str();
    if ((entry.Est_repertoire ? rmdir(name) : unlink(name)) != 0)
        return false;
    Relire_liste_fichiers();
    return true;
}

std::string Chemin_abrege(const std::string& path, std::size_t room)
{
    if (path.size() <= room)
        return path;
    const std::string head = path.substr(0, 3) + "...";
    // With a room of 20, "/home/user/pictures/cats" has 24 characters. The head "/ho..." takes 6,
    // so the search for a slash starts at 24 - 14 = 10 and gives "/ho.../pictures/cats". The room
    // must be at least 6 to hold the head.
    const std::size_t tail = path.find('/', path.size() - (room - head.size()));
    return tail == std::string::npos ? head : head + path.substr(tail);
}
