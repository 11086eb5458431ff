#pragma once

void Bouton_Smooth_Menu();
