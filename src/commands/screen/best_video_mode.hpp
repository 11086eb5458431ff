#pragma once

// The entry of Mode_video that best fits the picture just loaded, or the screen that it was made
// for. From the window the answer is always the window.
int Meilleur_mode_video();
