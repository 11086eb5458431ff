#include "drawing/brush_transforms.hpp"

// TODO: not built yet.
void Flip_X_LOWLEVEL() {}
void Flip_Y_LOWLEVEL() {}
void Rotate_90_deg() {}
void Rotate_180_deg() {}
void Outline_brush() {}
void Nibble_brush() {}
void Remap_brosse() {}
void Get_colors_from_brush() {}
