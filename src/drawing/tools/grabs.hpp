// The two tools that take a brush from the picture. The right button cuts it out.
#pragma once

// A box, sized by the rectangle's own handler. Stack: whether it cuts, first corner, last position.
void Brosse_12_0();
void Brosse_0_5();

// The lasso, whose other states are the filled polyform's.
void Polybrosse_12_8();

// Whether the far grid line is left out of the rectangle of a grab or a stretch.
bool Prise_ajustee_a_la_grille();

// How every tool that makes a brush ends: the freehand tool takes over, with that brush.
void Peindre_avec_la_brosse();
