#pragma once

void Bouton_Trame_Menu();
