// Reads interface text back from the screen, by comparing it with the current font.
#pragma once

#include "common/geometry.hpp"

#include <string>

// Stands for a cell that is no character.
constexpr char ILLISIBLE = '\x7F';

// `screen` is the top-left corner of the first cell. Ink and paper may be any two colours.
std::string Lire_a_l_ecran(Point screen, int length);
