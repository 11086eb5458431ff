// The line of text along the bottom of the toolbar. Nothing here draws while the toolbar is hidden,
// and only what really changed is flushed, so these may be called on every pass.
#pragma once

#include "common/types.hpp"

#include <string>
#include <string_view>

constexpr int LARGEUR_LIGNE_D_ETAT = 24; // characters

// Prints from this character column on. The cursor must not be over the text.
void Print_dans_menu(std::string_view text, int column);

// Replaces the whole line.
void Afficher_etat(std::string_view text);

// One character cell filled with a colour.
void Afficher_echantillon_dans_menu(u8 colour, int column);

// The components of a palette entry, as in "(63,0,21)".
std::string Composantes_de(u8 colour);

// Whether the line has a field for the colour under the paintbrush.
bool Operation_lit_les_couleurs();

// A coordinate or a size, right-aligned in 4 characters. One of five digits takes the blank that
// follows in every label.
std::string Nombre_de_la_ligne_d_etat(u32 value);

// The labels of the coordinates, then Print_coordonnees.
void Afficher_ligne_de_coordonnees();

// The paintbrush position. During the picker and colour replacement it also reads the colour there
// into Pipette_Couleur, and shows it.
void Print_coordonnees();

// The picture's file name, at the right end.
void Print_nom_fichier();
