// pimb.cfg: the shortcuts, the ratings of the video modes and the settings of the drawing modes.
#pragma once

// Sets the shortcuts and the settings of the drawing modes to their built-in defaults.
void Config_par_defaut();

// Lays the file over the current state; unless `all`, only the ratings of the video modes.
// Returns SUCCES, ERREUR_CFG_ABSENT, ERREUR_CFG_CORROMPU or ERREUR_CFG_AUTRE_VERSION. When `all`
// cannot read the file whole, every key is its default, and every later save leaves the file as
// it is.
int Charger_CFG(bool all);

// Whether the file read at start-up could not be read whole, so that it is left as it is.
bool CFG_a_laisser_tel_quel();

// Writes the keys that the file holds, which only vostel changes, and the rest from the current
// state. Returns SUCCES, ERREUR_SAUVEGARDE_CONFIG, or ERREUR_CFG_CORROMPU when the file, found
// damaged now or at start-up, is left as it is.
int Sauver_CFG();
