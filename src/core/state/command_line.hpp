// What the command line asked for.
#pragma once

inline bool Un_fichier_a_ete_passe_en_parametre = false;
// While it is set, a reload keeps the mode. Cleared once the picture of the command line is loaded.
inline bool Une_resolution_a_ete_passee_en_parametre = false;
