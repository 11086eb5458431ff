// The flood fill and colour replacement. Each acts once for a press, and keeps nothing on the
// stack.
#pragma once

void Fill_12_0();
void Remplacer_12_0();
