#pragma once

void Bouton_Brush_FX();
