// Changing the size of the window, or between window and full screen.
#pragma once

// Opens the display at this size, at least 320 x 200, and lays the interface out for it. The views
// go back to the picture's corner, also when the size is the current one. When SDL refuses, the
// previous mode stays; without one, a 640 x 480 window opens, and the window entry of Mode_video
// takes its size when a window was refused. Without any display the program ends.
//
// The caller hides the cursor first, and redraws the toolbar and the picture afterwards.
void Initialiser_mode_video(int width, int height, bool full_screen);

// The same for an entry of Mode_video.
void Initialiser_mode_video(int index);

// Sets Menu_Ordonnee from Menu_visible.
void Placer_le_menu();

// Hands the sensitivities of Config to the mouse.
void Appliquer_sensibilite_souris();

// For when SDL cannot start: prints its reason and ends the program.
void Erreur_SDL();
