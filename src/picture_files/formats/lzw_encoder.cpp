#include "picture_files/formats/lzw.hpp"

#include "common/byte_io.hpp"

#include <vector>

namespace {

constexpr int CODE_CLEAR = 1 << LZW_TAILLE_DE_CODE_ECRITE;
constexpr int CODE_DE_FIN = CODE_CLEAR + 1;
constexpr int PREMIER_CODE_LIBRE = CODE_DE_FIN + 1;
constexpr int PREMIERE_LARGEUR = LZW_TAILLE_DE_CODE_ECRITE + 1;

class Ecrivain_de_codes {
public:
    explicit Ecrivain_de_codes(FILE* target) : GIF_Fichier(target) {}

    void GIF_Set_code(int code, int width)
    {
        bits |= static_cast<u64>(code) << GIF_Rest_bits;
        GIF_Rest_bits += width;
        if (GIF_Rest_bits > 64 - LZW_BITS_MAX)
            Ranger_les_octets();
    }

    void Terminer()
    {
        GIF_Rest_bits += 7; // completes the last byte, if one is begun
        Ranger_les_octets();
        if (GIF_Rest_byte != 0)
            GIF_Vider_le_buffer();
        write_byte(GIF_Fichier, 0);
    }

private:
    void Ranger_les_octets()
    {
        for (; GIF_Rest_bits >= 8; GIF_Rest_bits -= 8, bits >>= 8) {
            GIF_Buffer[GIF_Rest_byte++] = static_cast<u8>(bits);
            if (GIF_Rest_byte == GIF_Buffer.size())
                GIF_Vider_le_buffer();
        }
    }

    void GIF_Vider_le_buffer()
    {
        write_byte(GIF_Fichier, GIF_Rest_byte);
        write_bytes(GIF_Fichier, GIF_Buffer.data(), GIF_Rest_byte);
        GIF_Rest_byte = 0;
    }

    FILE* GIF_Fichier;
    std::array<u8, LZW_TAILLE_DE_BLOC> GIF_Buffer{};
    std::size_t GIF_Rest_byte = 0;
    u64 bits = 0;
    int GIF_Rest_bits = 0;
};

// A slot for every string and colour makes the search a single read. Only the slots in use are
// wiped, since there are a million.
class Dictionnaire {
public:
    // The code of the string with this colour after it; 0 when there is none.
    int Chercher(int prefix, u8 colour) const { return longer[Case(prefix, colour)]; }

    int Prochain_code() const { return next_free; }

    void Ajouter(int prefix, u8 colour)
    {
        slots[next_free] = Case(prefix, colour);
        longer[Case(prefix, colour)] = next_free++;
    }

    void Vider()
    {
        while (next_free > PREMIER_CODE_LIBRE)
            longer[slots[--next_free]] = 0;
    }

private:
    static int Case(int prefix, u8 colour) { return colour * LZW_NB_CODES + prefix; }

    std::vector<u16> longer = std::vector<u16>(std::size_t{NB_COULEURS} * LZW_NB_CODES);
    std::vector<int> slots = std::vector<int>(LZW_NB_CODES);
    int next_free = PREMIER_CODE_LIBRE;
};

} // namespace

void Encoder_LZW(FILE* file, std::span<const u8> pixels)
{
    Ecrivain_de_codes codes(file);
    Dictionnaire strings;
    int width = PREMIERE_LARGEUR;
    // A reader widens its codes after any string that fills the width, the very last one too.
    const auto write_string = [&](int code) {
        codes.GIF_Set_code(code, width);
        if (strings.Prochain_code() == 1 << width)
            ++width;
    };

    codes.GIF_Set_code(CODE_CLEAR, width);
    int current = pixels.front();
    for (const u8 colour : pixels.subspan(1)) {
        if (const int longer = strings.Chercher(current, colour); longer != 0) {
            current = longer;
            continue;
        }
        write_string(current);
        strings.Ajouter(current, colour);
        current = colour;
        if (strings.Prochain_code() == LZW_NB_CODES) {
            codes.GIF_Set_code(CODE_CLEAR, width);
            strings.Vider();
            width = PREMIERE_LARGEUR;
        }
    }
    write_string(current);
    codes.GIF_Set_code(CODE_DE_FIN, width);
    codes.Terminer();
}
