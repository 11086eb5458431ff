// The spray tool. Stack: last position, the button of the press.
#pragma once

void Spray_12_0();
void Spray_12_3();
void Spray_0_3();
