// Text in the 8 x 8 interface font. Strings are ISO 8859-1.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

#include <string_view>

// Marks of the font, among the control codes.
constexpr char GLYPHE_SUITE_A_DROITE = 16;
constexpr char GLYPHE_SUITE_A_GAUCHE = 17;
constexpr char GLYPHE_FLECHE_HAUT = 24;
constexpr char GLYPHE_FLECHE_BAS = 25;
constexpr char GLYPHE_FLECHE_DROITE = 26;
constexpr char GLYPHE_FLECHE_GAUCHE = 27;

// The screen rectangle that this many characters cover.
Rectangle Zone_de_texte(Point screen, std::size_t length);

// Draws opaque text, one unit for each pixel of the font, without flushing. Returns whether that
// changed the screen.
bool Tracer_texte(Point screen, std::string_view text, u8 ink, u8 paper);

// Draws it and flushes it.
void Print_general(Point screen, std::string_view text, u8 ink, u8 paper);
