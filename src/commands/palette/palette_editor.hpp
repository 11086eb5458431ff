#pragma once

void Bouton_Palette();
