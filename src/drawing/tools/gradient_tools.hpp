// The three gradient tools. They are sized as the plain circle, ellipse and rectangle are.
#pragma once

// After the left button, the circle and the ellipse wait for a click that places the light; the
// right button fills them flat. Stack while sizing: button, colour, centre, last position. While
// waiting: button, colour, centre, the point that gave the size, last position.
void Cercle_degrade_12_0();
void Cercle_degrade_0_6();
void Cercle_degrade_12_8();

void Ellipse_degradee_12_0();
void Ellipse_degradee_0_6();
void Ellipse_degradee_12_8();

void Cercle_ou_ellipse_degrade_0_8();

// A second drag gives the rectangle its vector. Stack: colour, first corner, then the second corner
// and the vector's start as each becomes known, last position.
void Rectangle_Degrade_0_5();
void Rectangle_Degrade_0_7();
void Rectangle_Degrade_12_7();
void Rectangle_Degrade_12_9();
void Rectangle_Degrade_0_9();
