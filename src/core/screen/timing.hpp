// Short waits, and a stopwatch for the file selector's preview.
#pragma once

#include "common/types.hpp"

// Set by Tester_chrono once the delay has passed; its user clears it.
inline int Etat_chrono = 0;

// Sleeps until the clock's next multiple of 10 ms.
void Wait_VBL();

// Wait_VBL, `count` times.
void Tempo_jauge(int count);

// Starts the stopwatch; the delay is in ticks of 55 ms.
void Initialiser_chrono(u32 delay);
void Tester_chrono();
