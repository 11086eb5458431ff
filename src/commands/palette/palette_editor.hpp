// The palette editor. It works on a copy of the palette, which OK gives to the picture; one undo
// then takes back all that was done in it, to the palette and to the pixels.
#pragma once

void Bouton_Palette();
