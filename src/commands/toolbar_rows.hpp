#pragma once

// Binds each toolbar button to its commands. The shortcuts come later, from the settings.
void Initialisation_des_boutons();
