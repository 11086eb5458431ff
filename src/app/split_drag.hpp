#pragma once

// Lets the bar between the two views follow the mouse for as long as a button is held.
void Deplacer_Split();
