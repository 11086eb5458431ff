#pragma once

void Bouton_Stats();
