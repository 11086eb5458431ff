// Finding a character's glyph in a font's sheet, or making it from a letter and an accent.
#pragma once

#include "core/state/graphics.hpp"
#include "sheet.hpp"

#include <string>
#include <string_view>
#include <vector>

// A UTF-8 text cut into its characters.
std::vector<std::string> Caracteres(std::string_view text);

// Whether Glyphe can give that character.
bool Fonte_connait(const Planche& font, const std::string& character);

// The glyph as drawn in the sheet or, failing that, composed. A space is blank.
Dessin Glyphe(const Planche& font, const std::string& character, int width);
