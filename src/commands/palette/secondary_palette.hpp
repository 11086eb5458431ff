#pragma once

void Bouton_Palette_secondaire();
