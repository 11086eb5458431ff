// The entries of the current directory, as the file selector lists them. Nothing here draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr const char* REPERTOIRE_PARENT = "..";
constexpr int LONGUEUR_NOM_ABREGE = 12;

struct Element_fileselect {
    std::string Nom_abrege; // what its row shows
    std::string Nom_complet;
    bool Est_repertoire;
};

inline std::vector<Element_fileselect> Liste_du_fileselect;

inline int Liste_Nb_elements()
{
    return static_cast<int>(Liste_du_fileselect.size());
}

// Replaces the list by the directories, and the files that have the extension of this format or,
// for FORMAT_TOUS, any. The settings say whether names that begin with a dot are listed.
void Lire_liste_des_fichiers(int format);

// Directories first, then in the order of the names' bytes.
void Trier_la_liste_des_fichiers();

void Detruire_liste_du_fileselect();

// Whether the extension begins as the filter does, in any case. A '?' stands for any character or
// none, and the filter "*" takes every name.
bool VerifieExtension(std::string_view name, std::string_view filter);

// The name in LONGUEUR_NOM_ABREGE characters: eight, a dot and three, unless it begins with a dot.
std::string Nom_formate(std::string_view name);

// The index of the entry of this name; 0 when there is none.
int Position_fichier_dans_liste(std::string_view name);

// The quick search: the first entry that shares the longest start with the text, in any case, among
// the kinds that the settings choose; between equal starts, the one that agrees with more of the
// text's letters case included, then the one whose whole name it is, so that the name typed exactly
// wins, a directory's as a file's. Null when none shares a character.
const Element_fileselect* Nom_correspondant_le_mieux_a(std::string_view text);
