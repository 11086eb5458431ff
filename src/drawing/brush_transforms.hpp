// The changes of the brush that take no measure from the user. The caller hides the cursor.
#pragma once

// Mirror left and right, or top and bottom. The handle stays where it is.
void Flip_X_LOWLEVEL();
void Flip_Y_LOWLEVEL();

// A quarter turn anticlockwise, and a half turn. Both centre the handle.
void Rotate_90_deg();
void Rotate_180_deg();

// Grows by one pixel on each side, and lines what is opaque with Fore_color.
void Outline_brush();

// Shrinks by one pixel on each side, and loses the edge of what is opaque. Needs 3 x 3 pixels.
void Nibble_brush();

// Two ways for a brush from the spare page to keep its look: its pixels take the nearest colours of
// the main palette, or, once the user agrees, the main palette takes the colours that it uses.
void Remap_brosse();
void Get_colors_from_brush();
