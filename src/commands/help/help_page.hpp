// The text area of the help window.
#pragma once

#include "commands/help/manual.hpp"

constexpr int LIGNES_D_AIDE_VISIBLES = 16;

// Draws the section from this line on, and flushes it.
void Afficher_aide(const Fiche_section_aide& section, int first_line);
