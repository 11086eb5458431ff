// The mouse and the keyboard as the last Get_input saw them, and requests still to be served.
#pragma once

#include "common/types.hpp"

enum : int { CLIC_AUCUN, CLIC_GAUCHE, CLIC_DROIT };

inline int Mouse_X = 0; // screen pixels
inline int Mouse_Y = 0;
inline int Mouse_K = CLIC_AUCUN;
inline u32 Instant_du_clic = 0; // SDL's clock in ms, when Mouse_K last changed
inline u16 Touche = 0;          // the key code pressed during this pass, or 0
inline u16 Touche_ANSI = 0;     // the character of the last key pressed

// Shifts, 0..4, from the system's mouse coordinates to screen pixels.
inline int Mouse_Facteur_de_correction_X = 0;
inline int Mouse_Facteur_de_correction_Y = 0;

inline int Resize_Largeur = 0; // the size that the window was given; 0 when none is pending
inline int Resize_Hauteur = 0;
inline bool Quit_demande = false;        // the window's close box was clicked
inline bool Sortir_du_programme = false; // ends the main loop
