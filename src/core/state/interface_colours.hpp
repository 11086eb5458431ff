// The interface owns no palette entries: it borrows five of the picture's. The start values are
// the entries that the graphics of pimb.dat are drawn in.
#pragma once

#include "core/state/config.hpp"

inline u8 CM_Noir = 0;
inline u8 CM_Fonce = 25;
inline u8 CM_Clair = 7;
inline u8 CM_Blanc = 15;
inline u8 CM_Trans = 1; // transparent in the sprites

// The colours that the first four should come near to.
inline Couleurs_du_menu Coul_menu_pref{};
