// The real program with nobody in front of it: every message box is dismissed at once, and neither
// waiting nor syncing a file takes any time.
#pragma once

#include "common/types.hpp"

#include <span>
#include <string>

// Starts it on SDL's dummy driver, in a temporary folder that is its program directory too.
void Demarrer_sans_utilisateur();

// Makes a file in that folder.
void Deposer(const std::string& name, std::span<const u8> content);

// The path of a file in that folder.
std::string Dans_le_dossier(const std::string& name);

// Stops the run, so that the input is kept, when a promise does not hold.
void Exiger(bool holds, const char* promise);
