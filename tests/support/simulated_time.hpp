// SDL's clock, for whatever runs the program without a person in front of it: time passes only as
// the program waits, or as the one who drives it says.
#pragma once

#include "common/types.hpp"

inline u32 Instant_simule = 0; // milliseconds since the start, as SDL_GetTicks gives them
