// The colour picker. Stack: the button of the press.
#pragma once

void Pipette_12_0();
void Pipette_12_1();
// Keeps the last colour seen with the button held, and gives way to the interrupted tool.
void Pipette_0_1();
