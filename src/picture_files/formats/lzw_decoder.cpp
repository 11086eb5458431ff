#include "picture_files/formats/lzw.hpp"

#include "common/byte_io.hpp"
#include "common/numbers.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class Lecteur_de_codes {
public:
    explicit Lecteur_de_codes(FILE* source) : GIF_Fichier(source) {}

    // False when the blocks or the file end first.
    bool GIF_Get_next_code(int width, int& code)
    {
        if (GIF_Rest_bits < width && !Recharger(width))
            return false;
        code = static_cast<int>(bits & ((1U << width) - 1));
        bits >>= width;
        GIF_Rest_bits -= width;
        return true;
    }

    bool Fichier_tronque() const
    {
        return std::feof(GIF_Fichier) != 0 || std::ferror(GIF_Fichier) != 0;
    }

private:
    bool Recharger(int width)
    {
        while (GIF_Rest_bits < width) {
            if (next == size && !Lire_bloc())
                return false;
            for (; GIF_Rest_bits <= 56 && next < size; GIF_Rest_bits += 8)
                bits |= u64{GIF_Buffer[next++]} << GIF_Rest_bits;
        }
        return true;
    }

    // A block that is cut short still gives what it has.
    bool Lire_bloc()
    {
        u8 announced = 0;
        next = 0;
        size = read_byte(GIF_Fichier, announced)
                   ? std::fread(GIF_Buffer.data(), 1, announced, GIF_Fichier)
                   : 0;
        return size != 0;
    }

    FILE* GIF_Fichier;
    std::array<u8, LZW_TAILLE_DE_BLOC> GIF_Buffer{};
    std::size_t size = 0;
    std::size_t next = 0;
    u64 bits = 0;
    int GIF_Rest_bits = 0;
};

// Strings are kept in pieces of eight pixels, so that most of them come out in a single copy.
constexpr int TRONCON = 8;

struct Chaine {
    std::array<u8, TRONCON> Fin; // the last piece, full or not
    u16 Debut;                   // the code of the full pieces before it
    u16 Longueur;                // 0 for a code that stands for no pixels
    u8 Premier;
};

class Table_de_chaines {
public:
    explicit Table_de_chaines(int colour_bits) : code_size(colour_bits), strings(LZW_NB_CODES)
    {
        for (int colour = 0; colour < Min(Code_clear(), NB_COULEURS); ++colour)
            strings[colour] = {{static_cast<u8>(colour)}, 0, 1, static_cast<u8>(colour)};
        Vider();
    }

    int Code_clear() const { return 1 << code_size; }
    int Code_de_fin() const { return Code_clear() + 1; }
    int GIF_Nb_bits() const { return width; }

    void Vider()
    {
        next_free = Code_de_fin() + 1;
        width = code_size + 1;
        previous = AUCUN;
    }

    // Learns the string that this code completes. False when the code means nothing.
    bool Accueillir(int code)
    {
        if (previous != AUCUN && next_free < LZW_NB_CODES)
            Prolonger_la_precedente(strings[code == next_free ? previous : code].Premier);
        previous = code;
        return code < next_free && strings[code].Longueur != 0;
    }

    // Returns the string's length; up to a piece more than that is overwritten.
    int Derouler(int code, u8* pixels) const
    {
        const int length = strings[code].Longueur;
        for (int start = (length - 1) & -TRONCON; start >= 0; start -= TRONCON) {
            std::memcpy(pixels + start, strings[code].Fin.data(), TRONCON);
            code = strings[code].Debut;
        }
        return length;
    }

private:
    static constexpr int AUCUN = -1;

    void Prolonger_la_precedente(u8 colour)
    {
        const int used = strings[previous].Longueur % TRONCON;
        Chaine& longer = strings[next_free] = strings[previous];
        if (used == 0)
            longer.Debut = previous;
        longer.Fin[used] = colour;
        ++longer.Longueur;
        if (++next_free >= 1 << width && width < LZW_BITS_MAX)
            ++width;
    }

    int code_size;
    std::vector<Chaine> strings;
    int next_free = 0;
    int width = 0;
    int previous = AUCUN;
};

// Hands over the whole rows among the pending pixels, and moves the rest to the front.
bool Livrer_les_lignes(u8* pixels, std::size_t& pending, std::size_t width,
                       const Preneur_de_ligne& take_row)
{
    const u8* row = pixels;
    for (; pending >= width; row += width, pending -= width)
        if (!take_row({row, width}))
            return false;
    std::memmove(pixels, row, pending);
    return true;
}

} // namespace

bool Decoder_LZW(FILE* file, int code_size, std::size_t width, const Preneur_de_ligne& take_row)
{
    Lecteur_de_codes codes(file);
    Table_de_chaines table(code_size);
    // No string is longer than the table has entries.
    std::vector<u8> pixels(width + LZW_NB_CODES + TRONCON);
    std::size_t pending = 0;
    bool sound = true;
    for (int code = 0; sound && code != table.Code_de_fin();) {
        if (!codes.GIF_Get_next_code(table.GIF_Nb_bits(), code)) {
            // Some writers close the blocks without an end code.
            sound = !codes.Fichier_tronque();
            break;
        }
        if (code == table.Code_clear()) {
            table.Vider();
        } else if (table.Accueillir(code)) {
            pending += table.Derouler(code, &pixels[pending]);
            if (pending >= width && !Livrer_les_lignes(pixels.data(), pending, width, take_row))
                return false;
        } else {
            sound = code == table.Code_de_fin();
        }
    }
    take_row({pixels.data(), pending});
    return sound;
}
