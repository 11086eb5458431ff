// The window in which the sixteen gradients are edited and one of them is chosen.
#pragma once

void Bouton_Degrades();
