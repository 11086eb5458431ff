// The window in which the manual is read.
#pragma once

// Where the reader is. Kept from one opening of the window to the next.
inline int Section_d_aide_en_cours = 0;  // an AIDE_ number
inline int Position_d_aide_en_cours = 0; // the first line shown

// Opens the section of a toolbar button, at the given title or, with none, at its top.
// BOUTON_AUCUN opens the place last read. Leaves no key pending for the caller's window.
void Fenetre_aide(int button, const char* title);

// The help button. Its key opens the section of the button under the mouse.
void Bouton_Aide();
