// The keys that a chunk of keys of pimb.cfg gives, decoded the one way that both programs use.
#pragma once

#include "common/cfg_layout.hpp"

#include <span>

// By record of ConfigTouche: a key code, or TOUCHE_SUPPRIMEE for a key that the user removed.
using Touches_CFG = std::array<u16, NB_TOUCHES>;

// Lays the records of the chunk's data over `keys`; a record that the chunk does not name keeps
// its key. A record that names no command makes the whole chunk unreadable: false, and `keys` as
// they were.
[[nodiscard]] bool Lire_les_touches_du_CFG(std::span<const u8> data, const Version_CFG& version,
                                           Touches_CFG& keys);
