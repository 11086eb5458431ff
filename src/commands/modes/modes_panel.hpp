#pragma once

void Bouton_Effets();
