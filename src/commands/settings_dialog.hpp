#pragma once

// The window of the user's preferences. It has no Cancel: every way out applies them.
void Bouton_Settings();
