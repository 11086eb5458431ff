// The two tools that reshape the brush under a preview. The left button sets the new shape, as
// often as wanted, and so do a few keys; the right button applies it, or cancels if it comes first.
#pragma once

#include "core/state/operation.hpp"

// Starts one of the two. They have no toolbar button to release the other interrupting tools.
void Commencer_a_deformer(Numero_d_operation tool);

// Stack: the far corner, the fixed corner, last position, phase. Keys: D and H double and halve the
// size, X and Y double one side or, with Shift, halve it, and N is the natural size.
void Etirer_brosse_12_0();
void Etirer_brosse_1_7();
void Etirer_brosse_0_7();
void Etirer_brosse_2_7();

// Stack: the point that gives the angle, last position, phase. Keys: the digits point in the eight
// directions, as they lie around the keypad's 5.
void Tourner_brosse_12_0();
void Tourner_brosse_1_5();
void Tourner_brosse_0_5();
void Tourner_brosse_2_5();
