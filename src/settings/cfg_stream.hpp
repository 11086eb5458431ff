// Moves values between variables and pimb.cfg, in either direction, so that the layout of a chunk
// is written down once for its reader and its writer.
#pragma once

#include "common/byte_io.hpp"

#include <algorithm>
#include <limits>

enum class Sens { LECTURE, ECRITURE };

class Flux_CFG {
public:
    Flux_CFG(FILE* file, Sens direction) : file(file), direction(direction) {}

    bool En_lecture() const { return direction == Sens::LECTURE; }

    // One variable, which the file holds as a `Stored`. A value that is cut short or out of range
    // fails the reading and leaves the variable as it was.
    template <typename Stored, typename Value>
    [[nodiscard]] bool Champ(Value& value, Stored min = 0,
                             Stored max = std::numeric_limits<Stored>::max())
    {
        auto stored = static_cast<Stored>(value);
        if (!En_lecture())
            return Transferer(stored);
        if (!Transferer(stored) || stored < min || stored > max)
            return false;
        value = static_cast<Value>(stored);
        return true;
    }

    template <typename Stored, std::size_t Size>
    [[nodiscard]] bool Tableau(std::array<Stored, Size>& values)
    {
        return std::all_of(values.begin(), values.end(),
                           [this](Stored& value) { return Champ<Stored>(value); });
    }

private:
    bool Transferer(u8& value)
    {
        return En_lecture() ? read_byte(file, value) : write_byte(file, value);
    }
    bool Transferer(u16& value)
    {
        return En_lecture() ? read_word_le(file, value) : write_word_le(file, value);
    }
    bool Transferer(u32& value)
    {
        return En_lecture() ? read_dword_le(file, value) : write_dword_le(file, value);
    }

    FILE* file;
    Sens direction;
};
