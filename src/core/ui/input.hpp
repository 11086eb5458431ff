// The only readers of SDL's events.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

// Takes at most one event, without waiting, and publishes the result in core/state/input.hpp.
// During a stroke it keeps the mouse in the view where the stroke began, and drops most keys.
void Get_input();

// The key that it dropped in this pass, or 0: no shortcut sees it, but the tool may act on it.
u16 Touche_du_trace();

// How long Mouse_K has kept its value, in ms.
u32 Duree_du_clic();

// Drops the queued events up to the release of a button, or of the key that pressed it, and from
// then on counts the buttons as released. It does not wait.
void Attendre_fin_de_click();

// For a held button that paces itself: waits this many steps of 10 ms, then skips to where the
// mouse has gone meanwhile. A mouse reports faster than that, and SDL's queue would overflow and
// lose the button's release.
void Marquer_une_pause(int steps);

// Waits for a key, and returns its character.
u16 Get_key();

bool Shift_enfonce();

// Moves the mouse; the next Get_input publishes its new place.
void Set_mouse_position(Point screen);

// SDL cannot set the mouse's speed: this only says so.
void Sensibilite_souris(int x_sensitivity, int y_sensitivity);
