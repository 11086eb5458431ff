// How a position along a gradient becomes a colour.
#pragma once

#include "core/state/gradient.hpp"

// Each plots the colour of `position`, 0..Degrade_Intervalle_total, at (x, y): in plain bands, or
// with the edges of the bands blended by a sieve of four or of eight steps.
void Degrade_de_base(i64 position, int x, int y);
void Degrade_de_trames_simples(i64 position, int x, int y);
void Degrade_de_trames_etendues(i64 position, int x, int y);

// The working state: the slot that was loaded last.
inline int Degrade_Borne_Inferieure = 0;
inline int Degrade_Borne_Superieure = 0;
inline bool Degrade_Inverse = false;
inline int Degrade_Melange_aleatoire = 1; // the slot's mix plus one, 1..256
inline int Degrade_Intervalle_bornes = 1; // colours in the range
inline void (*Traiter_degrade)(i64 position, int x, int y) = Degrade_de_base;

// The first position past the last colour, 1 or more. Whoever draws a gradient sets it first.
inline i64 Degrade_Intervalle_total = 1;

// Where the techniques plot: the picture, or the screen for a preview. Bound at start-up.
inline void (*Traiter_pixel_de_degrade)(int x, int y, u8 colour) = nullptr;

// Fills the working state from a slot. An unknown technique leaves the current one in place.
void Degrade_Charger_infos_du_tableau(int slot);
