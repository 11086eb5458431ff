// pimb.cfg: the shortcuts, the ratings of the video modes and the settings of the drawing modes.
#pragma once

// Sets the shortcuts and the settings of the drawing modes to their built-in defaults.
void Config_par_defaut();

// Lays the file over the current state; unless `all`, only the ratings of the video modes.
// Returns SUCCES, ERREUR_CFG_ABSENT, ERREUR_CFG_CORROMPU or ERREUR_CFG_AUTRE_VERSION.
int Charger_CFG(bool all);

// Writes the keys that the file holds, which only vostel changes, and the rest from the current
// state. Returns SUCCES or ERREUR_SAUVEGARDE_CONFIG.
int Sauver_CFG();
