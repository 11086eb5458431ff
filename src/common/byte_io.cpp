/*
 * Turns 16-bit and 32-bit integers into bytes of a chosen order and back, over C streams. The word
 * and dword functions only pick an integer type and an order for two templates, which move a small
 * array through read_bytes or write_bytes. Values are built by shifts, so the byte order of the
 * host plays no part.
 */
#include "common/byte_io.hpp"

#include <sys/stat.h>

namespace {

enum class Ordre { PETIT_BOUTISTE, GROS_BOUTISTE };

template <typename Integer>
constexpr std::size_t Rang_du_bit(std::size_t byte, Ordre order)
{
    // For a big-endian u16, byte 0 moves by 8 * (2 - 1 - 0) = 8 bits and byte 1 by 0, so the bytes
    // 12 34 give 0x1234.
    return 8 * (order == Ordre::PETIT_BOUTISTE ? byte : sizeof(Integer) - 1 - byte);
}

template <typename Integer>
bool Lire_entier(FILE* file, Integer& value, Ordre order)
{
    std::array<u8, sizeof(Integer)> bytes{};
    const bool whole = read_bytes(file, bytes.data(), bytes.size());
    // A short read overwrites the value too, so the result must be tested before the value is
    // used.
    value = 0;
    // Widening to Integer before the shift keeps the top byte of a u32, moved by 24 bits, out of
    // signed int.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= static_cast<Integer>(Integer{bytes[i]} << Rang_du_bit<Integer>(i, order));
    return whole;
}

template <typename Integer>
bool Ecrire_entier(FILE* file, Integer value, Ordre order)
{
    std::array<u8, sizeof(Integer)> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<u8>(value >> Rang_du_bit<Integer>(i, order));
    return write_bytes(file, bytes.data(), bytes.size());
}

} // namespace

Fichier Ouvrir_en_lecture(const std::string& path)
{
    struct stat status = {};
    // This comes before fopen, which would itself wait on a pipe that has no writer.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    return Fichier(std::fopen(path.c_str(), "rb"));
}

i64 filelength(FILE* file)
{
    struct stat status = {};
    return fstat(fileno(file), &status) == 0 ? status.st_size : 0;
}

bool read_bytes(FILE* file, void* buffer, std::size_t count)
{
    // A count of 0 succeeds without handing fread a buffer that may be null.
    return count == 0 || std::fread(buffer, 1, count, file) == count;
}

bool read_word_le(FILE* file, u16& value)
{
    return Lire_entier(file, value, Ordre::PETIT_BOUTISTE);
}

bool read_word_be(FILE* file, u16& value)
{
    return Lire_entier(file, value, Ordre::GROS_BOUTISTE);
}

bool read_dword_le(FILE* file, u32& value)
{
    return Lire_entier(file, value, Ordre::PETIT_BOUTISTE);
}

bool read_dword_be(FILE* file, u32& value)
{
    return Lire_entier(file, value, Ordre::GROS_BOUTISTE);
}

bool skip_bytes(FILE* file, i64 count)
{
    // fseeko alone accepts a position past the end, so the bytes left are compared first: at
    // offset 90 of 100, 10 passes and 11 fails.
    return count >= 0 && count <= filelength(file) - ftello(file) &&
           fseeko(file, count, SEEK_CUR) == 0;
}

bool write_byte(FILE* file, u8 value)
{
    return putc_unlocked(value, file) != EOF;
}

bool write_bytes(FILE* file, const void* buffer, std::size_t count)
{
    return count == 0 || std::fwrite(buffer, 1, count, file) == count;
}

bool write_word_le(FILE* file, u16 value)
{
    return Ecrire_entier(file, value, Ordre::PETIT_BOUTISTE);
}

bool write_word_be(FILE* file, u16 value)
{
    return Ecrire_entier(file, value, Ordre::GROS_BOUTISTE);
}

bool write_dword_le(FILE* file, u32 value)
{
    return Ecrire_entier(file, value, Ordre::PETIT_BOUTISTE);
}

bool write_dword_be(FILE* file, u32 value)
{
    return Ecrire_entier(file, value, Ordre::GROS_BOUTISTE);
}
