// The program from start to end.
#pragma once

#include <string>
#include <vector>

using Arguments = std::vector<std::string>; // without the program's name

// Start-up, the opening box or the picture of the command line, the main loop and the shut-down.
// Returns the exit status; a fatal error ends the process instead.
int Executer_pimbra(const Arguments& arguments);

// Reads the data and settings files and the command line, opens the display and draws it.
void Initialisation_du_programme(const Arguments& arguments);

// Saves the settings, if they ask for that, and closes the display.
void Fermeture_du_programme();
