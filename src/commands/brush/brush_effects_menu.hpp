// The window that gathers all that can be done to the brush.
#pragma once

void Bouton_Brush_FX();
