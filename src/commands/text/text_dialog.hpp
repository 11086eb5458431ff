#pragma once

void Bouton_Texte();
