// Giving the brush new pixels.
#pragma once

#include "core/state/brush.hpp"

// Takes over a finished buffer of width x height pixels, and puts the handle at its centre.
void Remplacer_la_brosse(std::vector<u8> pixels, int width, int height);

void Centrer_la_poignee();
