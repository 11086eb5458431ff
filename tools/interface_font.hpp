// The two 8 x 8 fonts of the windows and the status line.
#pragma once

#include "sheet.hpp"

// 256 glyphs of 8 bytes in code page 850 order. What the font lacks is taken from the fallback.
Octets Compiler_fonte_d_interface(const Planche& font, const Planche& fallback);
