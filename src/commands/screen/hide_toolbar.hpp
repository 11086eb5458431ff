#pragma once

// Hides the toolbar and gives its rows to the picture, or brings it back.
void Bouton_Cacher_menu();
