// The three line tools.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

#include <optional>

// Takes the rubber band off and gives the paintbrush back. The click that ends a figure this way
// does not begin the next one.
void Lacher_l_elastique(Point start, Point last);

// A single line. Stack: colour, start, last position.
void Ligne_12_0();
void Ligne_12_5();
void Ligne_0_5();

// Connected lines; the other button ends the chain. Stack while a button is held: button, colour,
// the segment's start, last position. Between two clicks the button is there twice. These handlers
// touch nothing below, so the polygon uses them too.
void K_Ligne_12_0();
void K_Ligne_12_6();
void K_Ligne_0_6();
void K_Ligne_12_7();

struct Bout_de_chaine {
    u8 Couleur;
    Point Debut; // of the rubber band
    Point Dernier;
};

// A press between two segments. The chain's own button begins the next one; the other button takes
// the chain's words off the stack, and returns them.
std::optional<Bout_de_chaine> Poursuivre_la_chaine();

// Lines from one centre; the other button ends the fan. Stack while the centre is being placed:
// button, position. Afterwards: button, centre, the end of the last line drawn, last position.
void Lignes_centrees_12_0();
void Lignes_centrees_12_3();
void Lignes_centrees_0_3();
void Lignes_centrees_0_7();
void Lignes_centrees_12_7();
