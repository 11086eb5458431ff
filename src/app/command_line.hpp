#pragma once

#include "app/program.hpp"

// Leaves the video mode to open in Resolution_actuelle, and the picture to load as the main
// picture's file. A bad argument, or a request for the syntax, ends the program.
void Analyse_de_la_ligne_de_commande(const Arguments& arguments);
