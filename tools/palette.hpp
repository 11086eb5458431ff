// The default palette, from its key colours.
#pragma once

#include "drawing.hpp"

#include <filesystem>

// 256 times red, green and blue; the entries between two given ones are blended from them.
Octets Compiler_palette(const std::filesystem::path& file);
