// pimb.dat, the file of the interface graphics.
#pragma once

// Fills core/state/graphics.hpp. A file that is missing or short is fatal.
void Charger_DAT();
