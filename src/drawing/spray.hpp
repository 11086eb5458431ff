// The spray, as core/state/spray.hpp sets it.
#pragma once

// One burst of paintbrush stamps around the paintbrush, then the pause. The right button sprays
// Back_color, also in place of each of several colours.
void Aerographe(int click);
