// The settings of the spray.
#pragma once

#include "common/types.hpp"

enum : int { SPRAY_MULTICOLORE, SPRAY_MONOCHROME };

inline int Spray_Mode = SPRAY_MONOCHROME;
inline int Spray_Size = 31;                  // diameter in pixels, 1..256
inline int Spray_Delay = 1;                  // pause between two bursts, 0..10 steps of 10 ms
inline int Spray_Mono_flow = 10;             // stamps in a burst
inline Table_de_couleurs Spray_Multi_flow{}; // stamps of each colour in a burst
