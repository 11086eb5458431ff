#pragma once

void Bouton_Quick_shade_Menu();
