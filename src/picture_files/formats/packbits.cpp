/*
 * Packs and unpacks rows as PackBits blocks. Decompression gives each block the room left in the
 * row and counts its full length, even where only a part fits; that is how a caller learns of an
 * overrun. Compression cuts off one block at a time, a run if the bytes begin with one and a
 * literal block otherwise.
 */
#include "picture_files/formats/packbits.hpp"

#include "common/byte_io.hpp"
#include "picture_files/formats/rows.hpp"

#include <algorithm>

namespace {

constexpr std::size_t TAILLE_MAX_DE_BLOC = 128;
constexpr u8 BLOC_VIDE = 128;
constexpr std::size_t BASE_DES_SUITES = 257;

// Each returns the block's length, or 0 when the file ends inside it.
std::size_t Lire_suite(FILE* file, std::size_t length, std::span<u8> room)
{
    u8 value = 0;
    if (!read_byte(file, value))
        return 0;
    std::fill_n(room.begin(), std::min(length, room.size()), value);
    return length;
}

std::size_t Lire_bloc_litteral(FILE* file, std::size_t length, std::span<u8> room)
{
    // The surplus is skipped in the file, so that the next read begins at a block header.
    const std::size_t kept = std::min(length, room.size());
    const bool whole = read_bytes(file, room.data(), kept) &&
                       (kept == length || skip_bytes(file, static_cast<i64>(length - kept)));
    return whole ? length : 0;
}

// Two equal bytes are not worth ending a literal block for.
std::size_t Longueur_litterale(std::span<const u8> bytes)
{
    // For 1 2 2 3 3 3 the result is 3: the pair stays in the literal block and the triple ends it.
    // The result is not 0, since a run at the front has already been taken.
    for (std::size_t i = 0; i + 2 < bytes.size(); ++i)
        if (bytes[i] == bytes[i + 1] && bytes[i] == bytes[i + 2])
            return i;
    return bytes.size();
}

// Writes the first block, and returns how many bytes it stands for.
std::size_t Transferer_couleurs(FILE* file, std::span<const u8> bytes)
{
    if (const std::size_t run = Longueur_de_suite(bytes, TAILLE_MAX_DE_BLOC); run > 1) {
        write_byte(file, BASE_DES_SUITES - run);
        write_byte(file, bytes[0]);
        return run;
    }
    const std::size_t length = Longueur_litterale(bytes);
    write_byte(file, length - 1);
    write_bytes(file, bytes.data(), length);
    return length;
}

} // namespace

std::size_t Decompresser_PackBits(FILE* file, std::span<u8> bytes)
{
    std::size_t done = 0;
    u8 header = 0;
    while (done < bytes.size() && read_byte(file, header)) {
        if (header == BLOC_VIDE)
            continue;
        const std::span<u8> room = bytes.subspan(done);
        const std::size_t length = header > BLOC_VIDE
                                       ? Lire_suite(file, BASE_DES_SUITES - header, room)
                                       : Lire_bloc_litteral(file, header + 1, room);
        if (length == 0)
            break;
        done += length;
    }
    return done;
}

void Compresser_PackBits(FILE* file, std::span<const u8> bytes)
{
    while (!bytes.empty()) {
        // The limit of 128 keeps a literal header, length - 1, at 127 or below.
        const auto next = bytes.first(std::min(bytes.size(), TAILLE_MAX_DE_BLOC));
        bytes = bytes.subspan(Transferer_couleurs(file, next));
    }
}
