#pragma once

void Bouton_Spray_Menu();
