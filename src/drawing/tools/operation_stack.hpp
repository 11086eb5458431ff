// The stack on which a tool keeps the state of its stroke. Its depth is that state's name: with
// the mouse button, it picks the handler of the next pass from the operation table.
#pragma once

#include "common/geometry.hpp"
#include "core/state/operation.hpp"

constexpr int PROFONDEURS_DE_PILE = 16; // 0 to 15 words

// Makes this the current tool, with its cursor and an empty stack. An interrupting one (a grab, the
// picker, the magnifier's placing, stretch and rotation) remembers the tool to go back to.
void Demarrer_pile_operation(Numero_d_operation operation);

// Ends an interrupting tool: the drawing tool comes back, or first the stretch or rotation that
// the picker or the magnifier's placing was started from.
void Reprendre_l_operation_interrompue();

// Words are 16 bits, signed.
void Operation_PUSH(int word);
int Operation_POP();

// A point takes two words, X under Y.
void Operation_PUSH(Point point);
Point Depiler_point();

template <typename... Values>
void Empiler(Values... values)
{
    (Operation_PUSH(values), ...);
}

// The top word, left in place.
u8 Couleur_au_sommet();

// A word or a point left in place, by the number of words under it.
int Mot_de_pile(int rank);
Point Point_de_pile(int rank);

// Ends the stroke.
inline void Vider_la_pile()
{
    Operation_Taille_pile = 0;
}
