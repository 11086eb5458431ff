// The sixteen gradient slots.
#pragma once

#include "common/types.hpp"

enum : int { DEGRADE_DE_BASE, DEGRADE_DE_TRAMES_SIMPLES, DEGRADE_DE_TRAMES_ETENDUES };

constexpr int NB_DEGRADES = 16;
constexpr int MELANGE_MAX = 255;

struct Fiche_degrade {
    u8 Borne_inferieure = 0; // the range of colours
    u8 Borne_superieure = 0;
    i32 Inverse = 0;           // non-zero: from the last colour to the first
    i32 Melange_aleatoire = 0; // 0..MELANGE_MAX
    i32 Technique = DEGRADE_DE_BASE;

    friend bool operator==(const Fiche_degrade&, const Fiche_degrade&) = default;
};

inline std::array<Fiche_degrade, NB_DEGRADES> Degrade_Tableau{};
inline int Degrade_Courant = 0;
