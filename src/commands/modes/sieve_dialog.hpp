// The window in which the sieve's pattern is drawn.
#pragma once

// OK switches the sieve on.
void Bouton_Trame_Menu();
