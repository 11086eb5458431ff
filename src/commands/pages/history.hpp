// The commands that move through the undo ring.
#pragma once

void Bouton_Undo();
void Bouton_Redo();

// Takes the current page out of the ring, after asking.
void Bouton_Kill();
