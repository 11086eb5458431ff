// The data of the ten chunks of pimb.cfg.
#pragma once

#include "common/cfg_layout.hpp"
#include "settings/cfg_stream.hpp"

// Applies the data of the chunk whose header has just been read. A chunk of keys stores each key as
// it comes, so a failure keeps those before it; any other chunk that fails leaves its settings as
// they were.
[[nodiscard]] bool Lire_chunk(Flux_CFG& stream, Fiche_chunk chunk, const Version_CFG& version);

// Writes a chunk, header and data, from the current state.
[[nodiscard]] bool Ecrire_chunk(Flux_CFG& stream, u8 number);
