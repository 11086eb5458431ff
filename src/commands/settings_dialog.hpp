#pragma once

void Bouton_Settings();
