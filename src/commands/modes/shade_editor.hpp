#pragma once

void Bouton_Shade_Menu();
