#pragma once

int Meilleur_mode_video();
