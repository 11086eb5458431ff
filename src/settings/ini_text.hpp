// The text of pimb.ini or of its template, searched from the top down and never back.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* FICHIER_INI = "PROGDIR:pimb.ini";

struct Texte_INI {
    std::vector<std::string> Lignes; // with their line ends
    std::size_t Nb_lignes_vues = 0;  // the next search begins after these
};

// The lines from the current position to the end of the file.
Texte_INI Lire_texte_INI(FILE* file);

// The default text, at the end of pimb.dat. Returns SUCCES, ERREUR_DAT_ABSENT or
// ERREUR_DAT_CORROMPU.
int Lire_Modele_INI(Texte_INI& text);

// The line as it is compared: in upper case, without blanks, comment or line end.
std::string Charger_INI_Clear_string(std::string_view line);

// Moves past the next line that holds the name of this group or key, and returns it. Null at the
// end of the text.
std::string* Atteindre_ligne_INI(Texte_INI& text, std::string_view name);

// Where the values of a key's line begin: after its first '=', else at its start.
std::size_t Debut_des_valeurs_INI(std::string_view line);
