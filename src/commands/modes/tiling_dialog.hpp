#pragma once

void Bouton_Tiling_Menu();
