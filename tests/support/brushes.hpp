// The brush as rows of text, in the notation of Dessin_de.
#pragma once

#include "support/scenario.hpp"

void Prendre_la_brosse(const Dessin& rows);
Dessin Dessin_de_la_brosse();
Point Poignee();
