// The toolbar picture, put together from the buttons' geometry and their icons.
#pragma once

#include "sheet.hpp"

Dessin Dessiner_barre_d_outils(const Planche& icons);
