// The places that the file selector has a button for.
#pragma once

#include "common/types.hpp"

#include <vector>

struct Fiche_lecteur {
    char Lettre; // '~' stands for the home directory
    u8 Type;     // its icon in SPRITE_DRIVE
};

inline std::vector<Fiche_lecteur> Drive;

inline int Nb_drives()
{
    return static_cast<int>(Drive.size());
}

// Fills the list with the root and the home directory.
void Rechercher_drives();

// Makes the drive the current directory. False when it cannot be entered.
[[nodiscard]] bool ActiverLecteur(int index);
