// Choosing what the magnifier shows.
#pragma once

// Switches it on over the area around the mouse, and redraws.
void Ouvrir_la_loupe_sous_souris();

// A click switches it on over the area in the cursor's frame; the interrupted tool then resumes.
void Loupe_12_0();
