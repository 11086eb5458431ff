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
    int Sautees = 0; // the records that named no command, or lay where a shift may begin
};

// Lays the records of the chunk's data over `keys`; a record that the chunk does not name keeps
// its key. Bytes inserted or removed in the chunk shift the records after them, and the record
// where they begin is read only where the records on both its sides lie as a writer puts them, or
// one step away alike; `end_in_place` tells whether what follows the chunk lies where its size
// says. Returns none when the chunk was refused, with `keys` as they were: a record that names no
// command or may hold a shift is then refused with it.
[[nodiscard]] std::optional<Touches_lues>
Lire_les_touches_du_CFG(std::span<const u8> data, const Version_CFG& version, Touches_CFG& keys,
                        Commande_inconnue unknown, bool end_in_place);
