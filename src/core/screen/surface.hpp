// The 8-bit SDL surface. What is drawn into it shows only once its rectangle has been flushed.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

struct SDL_Surface;

inline SDL_Surface* Ecran_SDL = nullptr;
inline u8* Ecran = nullptr; // its pixels
inline int Pas_ecran = 0;   // bytes from one row to the next

// Opens the surface and sets Largeur_ecran, Hauteur_ecran and Plein_ecran to what was obtained.
// After a failure there may be no surface until another call succeeds.
bool Set_Mode_SDL(int width, int height, bool full_screen);

Rectangle Zone_ecran();

// Flushes the part of the rectangle that lies on the screen; nothing when that is empty.
void UpdateRect(Rectangle area);

// Ends a pass of input. Flushes are immediate, so there is nothing left to send.
inline void Flush_update() {}
