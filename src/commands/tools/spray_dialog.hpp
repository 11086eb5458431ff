// The window of the spray's settings.
#pragma once

// However it is closed, the spray is the current tool afterwards.
void Bouton_Spray_Menu();
