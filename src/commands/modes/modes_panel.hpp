// The panel that shows all ten drawing modes.
#pragma once

// A left click switches a mode; a right click leaves the panel for that mode's own window.
void Bouton_Effets();
