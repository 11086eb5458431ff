// pimb.cfg: the shortcuts, the ratings of the video modes and the settings of the drawing modes.
#pragma once

#include <string_view>
#include <vector>

// Sets the shortcuts and the settings of the drawing modes to their built-in defaults.
void Config_par_defaut();

// Lays the file over the current state; unless `all`, only the ratings of the video modes.
// Returns SUCCES, ERREUR_CFG_ABSENT, ERREUR_CFG_CORROMPU or ERREUR_CFG_AUTRE_VERSION. A file that
// holds less than a header is missing; one that is there but cannot be opened is damaged. The
// reading ends at the first chunk that is not in its place, and the settings from there on keep
// their values; so does a chunk in its place that cannot be read. When `all` loses keys in this
// way, every key is its default, and every later save leaves the file as it is.
int Charger_CFG(bool all);

// Whether the file read at start-up lost keys, so that it is left as it is.
bool CFG_a_laisser_tel_quel();

// Whether the file, at its last reading, was there but could not be read at all.
bool CFG_illisible();

// The settings that the file read at start-up held, damaged, or may hold past its damage, and
// which kept their defaults.
std::vector<std::string_view> Reglages_par_defaut_du_CFG();

// Writes the keys that the file holds, which only vostel changes, and the rest from the current
// state. Returns SUCCES, ERREUR_SAUVEGARDE_CONFIG, or ERREUR_CFG_CORROMPU when the file, found
// with lost keys now or at start-up, is left as it is.
int Sauver_CFG();
