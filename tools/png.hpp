// Just enough PNG for one small picture: true colour, not compressed.
#pragma once

#include "drawing.hpp"

#include <array>
#include <vector>

using Couleur_PNG = std::array<u8, 3>; // red, green, blue, each 0..255

// The file's bytes. The picture's pixels are indexes into colours.
Octets Encoder_PNG(const Dessin& picture, const std::vector<Couleur_PNG>& colours);
