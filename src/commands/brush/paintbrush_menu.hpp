#pragma once

// The window of the 48 predefined paintbrushes.
void Bouton_Menu_pinceaux();
