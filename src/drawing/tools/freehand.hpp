// The three freehand tools.
#pragma once

// Continuous, and discontinuous. Stack: the last position.
void Freehand_Mode1_12_0();
void Freehand_Mode1_12_2();
void Freehand_Mode2_12_0();
void Freehand_Mode2_12_2();
void Freehand_Mode12_0_2();

// Dot by dot. Stack: one word, to say that this press has had its dot.
void Freehand_Mode3_12_0();
void Freehand_Mode3_0_1();
