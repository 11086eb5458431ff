// The editor of the eight shade lists.
#pragma once

// OK switches the mode on, with the list that is shown. Cancel puts all eight back.
void Bouton_Shade_Menu();
