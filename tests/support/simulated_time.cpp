#include "support/simulated_time.hpp"

#include <SDL.h>

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {

Uint32 __wrap_SDL_GetTicks()
{
    return Instant_simule;
}

// A wait takes no time, and ends as late as it was asked to.
void __wrap_SDL_Delay(Uint32 milliseconds)
{
    Instant_simule += milliseconds;
}
}
// NOLINTEND(bugprone-reserved-identifier)
