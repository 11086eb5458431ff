#pragma once

void Bouton_Resol();
void Bouton_Safety_resol();
