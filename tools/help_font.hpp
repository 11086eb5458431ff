// The help window's font: text, subtitles and titles, in the interface colours on black.
#pragma once

#include "sheet.hpp"

// 315 glyphs of 6 x 8 pixels, each column after column. The titles are the text's capitals,
// doubled in size and cut in four.
Octets Compiler_fonte_d_aide(const Planche& text, const Planche& subtitles);
