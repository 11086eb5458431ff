#pragma once

void Bouton_Degrades();
