// The data of the ten chunks of pimb.cfg.
#pragma once

#include "common/cfg_layout.hpp"
#include "settings/cfg_stream.hpp"

#include <span>

// Lays the keys of a chunk of keys over those in use: all of them, or none when the chunk cannot
// be read.
[[nodiscard]] bool Lire_touches(std::span<const u8> data, const Version_CFG& version,
                                bool end_in_place);

// Applies the data of a chunk of another type, of a size that its type has, from these bytes and
// no others. One that fails leaves its settings as they were. The ratings of the video modes are
// all the file's: a mode that it does not list is OK, unless its rating is fixed.
[[nodiscard]] bool Lire_chunk(u8 number, std::span<const u8> data);

// Writes a chunk, header and data, from the current state.
[[nodiscard]] bool Ecrire_chunk(Flux_CFG& stream, u8 number);
