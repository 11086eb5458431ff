// The keys that a chunk of keys of pimb.cfg gives, decoded the one way that both programs use.
#pragma once

#include "common/cfg_layout.hpp"

#include <optional>
#include <span>

// By record of ConfigTouche: a key code, or TOUCHE_SUPPRIMEE for a key that the user removed.
using Touches_CFG = std::array<u16, NB_TOUCHES>;

// What a record that names no command does to its chunk. Pimbra refuses the chunk, so that a run
// never mixes the user's keys with defaults; vostel skips the record, so that its save keeps every
// key that could be read.
enum class Commande_inconnue { REFUSE_LE_CHUNK, SAUTEE };

struct Touches_lues {
    int Donnees = 0; // the records of ConfigTouche that the chunk gave a key
    int Sautees = 0; // the records of the chunk that named no command
};

// Lays the records of the chunk's data over `keys`; a record that the chunk does not name keeps
// its key. Returns none when the chunk was refused, with `keys` as they were.
[[nodiscard]] std::optional<Touches_lues> Lire_les_touches_du_CFG(std::span<const u8> data,
                                                                  const Version_CFG& version,
                                                                  Touches_CFG& keys,
                                                                  Commande_inconnue unknown);
