// Dragging the whole picture round within its page. Stack: start, last position.
#pragma once

void Scroll_12_0();
void Scroll_12_4();
void Scroll_0_4();
