// What can be done to the brush, by a key or from the menu of brush effects.
#pragma once

// Takes the SPECIAL_ number of an action; ignores one that is not about the brush.
void Agir_sur_la_brosse(int shortcut);
