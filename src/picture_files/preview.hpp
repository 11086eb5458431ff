// Showing a previewed file in the file selector, which must be the top window.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

// In window units.
constexpr Rectangle ZONE_DE_PREVIEW = {180, 102, 122, 82};
constexpr Rectangle ZONE_INFORMATIONS = {226, 55, 72, 25}; // the two sizes and the format

// Shows Principal_Palette, and recolours the window and the toolbar to suit it.
void Remapper_fileselect();

// The picture just read, with its size, its file's size, its format and its comment.
void Dessiner_preview(int format, i64 file_size);

// The 256 colours, for a file that holds nothing else.
void Dessiner_preview_palette();
