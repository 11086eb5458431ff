#pragma once

void Bouton_Colorize_Menu();
