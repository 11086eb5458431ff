// pimb.ini: the user's preferences, as text.
#pragma once

#include "core/state/config.hpp"

// Reads pimb.ini or, without one, the default text in pimb.dat, and takes what it holds only when
// all of it is good. Returns SUCCES, ERREUR_DAT_ABSENT, ERREUR_DAT_CORROMPU or
// ERREUR_INI_CORROMPU (Ligne_INI then tells the line).
int Charger_INI(Fiche_config& config);

// Writes the default text with these values in it. Returns as Charger_INI does, or
// ERREUR_SAUVEGARDE_INI.
int Sauver_INI(const Fiche_config& config);
