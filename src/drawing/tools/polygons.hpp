// The two tools that draw the outline of a polygon. The button that began the figure goes on with
// it, and the other one closes it.
#pragma once

// Corner by corner. Stack: the first point, under the words of the connected lines, whose handlers
// serve the other states.
void Polygone_12_0();
void Polygone_12_9();

// Freehand while the button is held, straight between two presses. Stack: first point, colour, the
// side's start, last position, button.
void Polyform_12_0();
void Polyform_12_8();
void Polyform_0_8();
