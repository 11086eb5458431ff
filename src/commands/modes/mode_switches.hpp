// Switching the ten drawing modes on and off.
#pragma once

// Switches on Shade_Mode, Quick_shade_Mode, Smooth_Mode, Tiling_Mode, Colorize_Mode or Smear_Mode,
// and the others of these off; only transparency and smear leave each other alone.
void Activer_l_effet(bool& mode);

// Each toggles its mode.
void Bouton_Shade_Mode();
void Bouton_Quick_shade_Mode();
void Bouton_Smooth_Mode();
void Bouton_Tiling_Mode();
void Bouton_Colorize_Mode();
void Bouton_Smear_Mode();
void Bouton_Stencil_Mode();
void Bouton_Mask_Mode();
void Bouton_Trame_Mode();
void Bouton_Snap_Mode();

// The toolbar's button of the drawing modes looks pressed while any of them is on.
void Afficher_etat_des_modes();
