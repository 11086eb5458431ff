// What the user does in the top window.
#pragma once

constexpr int CLIC_HORS_FENETRE = -1;
constexpr int AUCUN_CONTROLE = 0;

// One pass of input. Returns the number of the control that was hit, by mouse or by its shortcut,
// or one of the two values above. A button answers once for each press; a grid, a scroller, a zone
// and the outside answer on every pass while the mouse button is held. Touche keeps the key.
int Fenetre_Bouton_clicke();

// Whether the last button hit was right-clicked, or had its shortcut pressed with Shift.
bool Clic_droit_sur_le_controle();
