// Where the file selector stood for the main picture, the spare page and the brush. The selector
// always works on the Principal_ set; the other two are swapped in.
#pragma once

#include "core/state/picture.hpp"

#include <string>
#include <tuple>

inline std::string Principal_Repertoire_courant; // the directory browsed
inline int Principal_Format = FORMAT_TOUS;       // the filter
inline int Principal_File_list_Position = 0;     // the first entry shown
inline int Principal_File_list_Decalage = 0;     // the row of the bar

inline std::string Brouillon_Repertoire_courant;
inline int Brouillon_Format = FORMAT_TOUS;
inline int Brouillon_File_list_Position = 0;
inline int Brouillon_File_list_Decalage = 0;

inline std::string Brosse_Repertoire_courant;
inline int Brosse_Format = FORMAT_TOUS;
inline int Brosse_File_list_Position = 0;
inline int Brosse_File_list_Decalage = 0;
inline std::string Brosse_Repertoire_fichier;
inline std::string Brosse_Nom_fichier = NOM_DE_FICHIER_INITIAL;
inline int Brosse_Format_fichier = FORMAT_PKM;
inline std::string Brosse_Commentaire;

// Each set as one, for the swaps that trade one for another.
inline auto Selecteur_du_principal()
{
    return std::tie(Principal_Repertoire_courant, Principal_Format, Principal_File_list_Position,
                    Principal_File_list_Decalage);
}
inline auto Selecteur_du_brouillon()
{
    return std::tie(Brouillon_Repertoire_courant, Brouillon_Format, Brouillon_File_list_Position,
                    Brouillon_File_list_Decalage);
}
inline auto Selecteur_de_la_brosse()
{
    return std::tie(Brosse_Repertoire_courant, Brosse_Format, Brosse_File_list_Position,
                    Brosse_File_list_Decalage);
}
