// The window of facts about the program, the system and the picture.
#pragma once

#include "common/types.hpp"

#include <string>

// In the largest unit of which there are more than 100, as in "10240 Kilobytes".
std::string Taille_en_clair(u64 bytes);

void Bouton_Stats();
