// Giving the brush new pixels.
#pragma once

#include "common/pixel_buffers.hpp"
#include "core/state/brush.hpp"

#include <functional>

// Takes over a finished buffer of width x height pixels, and puts the handle at its centre.
void Remplacer_la_brosse(std::vector<u8> pixels, int width, int height);

// Lets `draw` fill a transparent buffer of this size, which then replaces the brush. When the size
// is too large or memory is short, flashes the screen and returns false, with the brush as it was.
bool Refaire_la_brosse(int width, int height, const std::function<void(Cible_de_pixels)>& draw);

void Placer_la_poignee(int x, int y);
void Centrer_la_poignee();
