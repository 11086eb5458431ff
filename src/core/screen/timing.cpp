/*
 * Waits and measures delays by dividing SDL's millisecond clock into fixed periods.
 */
#include "core/screen/timing.hpp"

#include <SDL.h>

namespace {

constexpr u32 PERIODE_VBL = 10;    // ms
constexpr u32 PERIODE_CHRONO = 55; // ms

u32 Chrono_delay = 0;
u32 Chrono_cmp = 0;

} // namespace

void Wait_VBL()
{
    const u32 start = SDL_GetTicks();
    // At 1234 ms this sleeps 6 ms; the loop covers an early wake-up.
    SDL_Delay(PERIODE_VBL - start % PERIODE_VBL);
    while (SDL_GetTicks() / PERIODE_VBL == start / PERIODE_VBL)
        SDL_Delay(1);
}

void Tempo_jauge(int count)
{
    for (int i = 0; i < count; ++i)
        Wait_VBL();
}

void Initialiser_chrono(u32 delay)
{
    Chrono_delay = delay;
    Chrono_cmp = SDL_GetTicks() / PERIODE_CHRONO;
}

void Tester_chrono()
{
    // The comparison is strict: started in period 100 with delay 2, it fires in period 103.
    if (SDL_GetTicks() / PERIODE_CHRONO > Chrono_cmp + Chrono_delay)
        Etat_chrono = 1;
}
