// The data of the ten chunks of pimb.cfg.
#pragma once

#include "common/cfg_layout.hpp"
#include "settings/cfg_stream.hpp"

#include <span>

// Lays the keys of a chunk of keys over those in use: all of them, or none when the chunk cannot
// be read.
[[nodiscard]] bool Lire_touches(std::span<const u8> data, const Version_CFG& version);

// Applies the data of a chunk of another type, from the place where the stream stands, which is
// where the chunk's data begins. The chunk is of a size that its type has. One that fails leaves
// its settings as they were.
[[nodiscard]] bool Lire_chunk(Flux_CFG& stream, Fiche_chunk chunk);

// Writes a chunk, header and data, from the current state.
[[nodiscard]] bool Ecrire_chunk(Flux_CFG& stream, u8 number);
