/*
 * Loads IFF pictures, planar or chunky, and saves chunky ones. Loading fills one Entete step by
 * step from the BMHD, CMAP and CAMG chunks, then decodes BODY row by row with it. Each step looks
 * for its chunk from the start of the file, so the chunks may come in any order there, but the
 * steps may not: later ones use what earlier ones found. Saving writes the chunks in sequence and
 * goes back to fill in the sizes that were not known beforehand.
 */
#include "picture_files/formats/lbm.hpp"

#include "common/byte_io.hpp"
#include "common/numbers.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/amiga_modes.hpp"
#include "picture_files/formats/bit_planes.hpp"
#include "picture_files/formats/packbits.hpp"
#include "picture_files/formats/rows.hpp"
#include "picture_files/sinks.hpp"

#include <optional>

namespace {

constexpr u32 Identifiant(const char (&id)[5])
{
    // The first letter lands in the highest byte, to match a big-endian read: "BMHD" is
    // 0x424D4844. The array type admits only four letters and their terminator.
    return id[0] << 24 | id[1] << 16 | id[2] << 8 | id[3];
}

constexpr u32 FORM = Identifiant("FORM");
constexpr u32 ILBM = Identifiant("ILBM");
constexpr u32 PBM = Identifiant("PBM ");
constexpr u32 BMHD = Identifiant("BMHD");
constexpr u32 CMAP = Identifiant("CMAP");
constexpr u32 CAMG = Identifiant("CAMG");
constexpr u32 BODY = Identifiant("BODY");

// The identifier FORM, its size and the kind of form come first, at 4 bytes each.
constexpr int PREMIER_CHUNK = 12;
constexpr u32 TAILLE_BMHD = 20;
constexpr u8 SANS_MASQUE = 0;
constexpr u8 PLAN_DE_MASQUE = 1;
constexpr u8 BYTERUN1 = 1;
constexpr u32 CAMG_HAM = 0x800;
constexpr u32 CAMG_DEMI_TEINTES = 0x80;

struct Entete {
    u32 Forme;
    u16 Largeur;
    u16 Hauteur;
    u8 Plans;
    u8 Masque;
    u8 Compression;
    int Couleurs;
    Mode_amiga Image_HAM;
};

bool Lire_forme(FILE* file, u32& form)
{
    u32 id = 0;
    u32 size = 0;
    return read_dword_be(file, id) && id == FORM && read_dword_be(file, size) &&
           read_dword_be(file, form) && (form == ILBM || form == PBM);
}

// Goes to the data of the first chunk of that name, and gives its size; 0 when there is none.
u32 Wait_for(FILE* file, u32 wanted)
{
    // Starting over each time is what makes the order of the chunks in the file irrelevant.
    std::fseek(file, PREMIER_CHUNK, SEEK_SET);
    u32 id = 0;
    u32 size = 0;
    while (read_dword_be(file, id) && read_dword_be(file, size)) {
        if (id == wanted)
            return size;
        // A chunk of odd size has a pad byte after it that its size does not count. Without the
        // rounding, the next identifier would be read one byte early.
        if (!skip_bytes(file, Arrondi_au_mot(size)))
            break;
    }
    return 0;
}

bool Lire_BMHD(FILE* file, Entete& header)
{
    u32 position = 0;
    u8 pad = 0;
    u16 transparent = 0;
    u16 aspect = 0;
    u16 page_width = 0;
    u16 page_height = 0;
    const bool whole = Wait_for(file, BMHD) >= TAILLE_BMHD && read_word_be(file, header.Largeur) &&
                       read_word_be(file, header.Hauteur) && read_dword_be(file, position) &&
                       read_byte(file, header.Plans) && read_byte(file, header.Masque) &&
                       read_byte(file, header.Compression) && read_byte(file, pad) &&
                       read_word_be(file, transparent) && read_word_be(file, aspect) &&
                       read_word_be(file, page_width) && read_word_be(file, page_height);
    Back_color = static_cast<u8>(transparent);
    Ecran_original_X = page_width;
    Ecran_original_Y = page_height;
    // The plane count sizes the row buffer and selects the special modes later, so it is checked
    // before anything uses it.
    return whole && header.Plans >= 1 && header.Plans <= MAX_PLANS;
}

bool Lire_CMAP(FILE* file, Entete& header)
{
    // 768 bytes give 256 colours. A missing chunk gives 0, which the range below refuses, so a
    // picture without a palette does not load.
    header.Couleurs = static_cast<int>(Wait_for(file, CMAP) / OCTETS_PAR_COULEUR);
    Effacer_palette_si_demande();
    return header.Couleurs >= 2 && header.Couleurs <= NB_COULEURS &&
           Lire_palette(file, SUR_8_BITS, header.Couleurs);
}

// Nothing for a hold-and-modify picture of a depth that we cannot decode.
std::optional<Mode_amiga> Mode_declare(u32 flags, int planes)
{
    // Up to four planes, no pixel has a control bit to set.
    if (flags & CAMG_HAM && planes > 4) {
        // Five or seven planes with the HAM flag make the load fail; they are not shown as plain
        // colours.
        if (planes != 6 && planes != 8)
            return std::nullopt;
        return planes == 6 ? HAM6 : HAM8;
    }
    return flags & CAMG_DEMI_TEINTES && planes == 6 ? DEMI_TEINTES : SANS_HAM;
}

// Without a CAMG chunk, a palette too small for the planes is the only sign of a special mode.
Mode_amiga Mode_devine(int planes, int colours)
{
    // Six planes can number 64 colours; a palette of 32 suggests that the other half are darker
    // copies.
    if (planes == 6 && colours == 32)
        return DEMI_TEINTES;
    // In HAM6, two of the six bits are control bits, which leaves four to index 16 colours. HAM8
    // likewise leaves six bits, for 64.
    if (planes == 6 && colours <= 16)
        return HAM6;
    return planes == 8 && colours <= 64 ? HAM8 : SANS_HAM;
}

bool Lire_CAMG(FILE* file, Entete& header)
{
    // The special modes belong to bit planes, so a chunky picture needs neither the flags nor the
    // guess.
    if (header.Forme == PBM)
        return true;
    u32 flags = 0;
    const bool declared = Wait_for(file, CAMG) >= sizeof flags && read_dword_be(file, flags);
    const std::optional<Mode_amiga> mode =
        declared ? Mode_declare(flags, header.Plans) : Mode_devine(header.Plans, header.Couleurs);
    // The palette is adapted even when the mode is refused; only the return value tells the caller
    // to stop.
    header.Image_HAM = mode.value_or(SANS_HAM);
    Adapter_Palette_HAM(header.Image_HAM);
    return mode.has_value();
}

Plans_de_bits Plans_de(const Entete& header)
{
    // Each plane's row is filled up to a 16-bit word: 20 pixels need 3 bytes and take 4.
    const int bytes = Round_div_max(header.Largeur, BITS_PAR_OCTET);
    return {header.Plans, static_cast<int>(Arrondi_au_mot(bytes))};
}

std::size_t Taille_de_ligne(const Entete& header)
{
    if (header.Forme == PBM)
        return Arrondi_au_mot(header.Largeur);
    const Plans_de_bits planes = Plans_de(header);
    // A mask is stored in each row as one more plane, after those of the colours. It has to be
    // read to stay in step with the file, but Envoyer_ligne passes on only the colour planes.
    return planes.Taille() + (header.Masque == PLAN_DE_MASQUE ? planes.Octets_par_plan : 0);
}

bool Lire_ligne(FILE* file, const Entete& header, std::span<u8> line)
{
    if (header.Compression == 0)
        return read_bytes(file, line.data(), line.size());
    // What a chunky row has too much of lies beyond the picture's edge, and harms nothing.
    const std::size_t length = Decompresser_PackBits(file, line);
    // A planar row must end exactly where a block ends. A shorter length means that the file ended
    // inside the row.
    return header.Forme == PBM ? length >= line.size() : length == line.size();
}

void Envoyer_ligne(const Entete& header, int y, std::span<const u8> line)
{
    if (header.Forme == PBM) {
        Ligne_de_chargement(y, line);
    } else if (header.Image_HAM == HAM6 || header.Image_HAM == HAM8) {
        // A hold-and-modify pixel may change one component of the colour to its left, so the row
        // is put together as whole pixels first and then resolved from left to right.
        std::vector<u8> pixels(header.Largeur);
        Plans_vers_pixels(line.data(), Plans_de(header), pixels);
        Resoudre_ligne_HAM(header.Image_HAM, pixels);
        Ligne_de_chargement(y, pixels);
    } else {
        Draw_ILBM_line(y, header.Largeur, line.data(), Plans_de(header));
    }
}

bool Lire_BODY(FILE* file, const Entete& header)
{
    const u32 size = Wait_for(file, BODY);
    // This must directly follow Wait_for, which leaves the file at the first byte of the data.
    const i64 end = ftello(file) + size;
    if (size == 0 || !Initialiser_preview(header.Largeur, header.Hauteur))
        return false;
    std::vector<u8> line(Taille_de_ligne(header));
    for (int y = 0; y < header.Hauteur; ++y) {
        // A row that reads past the end of the chunk has taken bytes of whatever follows, so it is
        // refused before it is drawn. The rows before it have already been sent.
        if (!Lire_ligne(file, header, line) || ftello(file) > end)
            return false;
        Envoyer_ligne(header, y, line);
    }
    return true;
}

// For a chunk whose size is not known yet. Returns the position of its data.
i64 Ouvrir_chunk(FILE* file, u32 id)
{
    write_dword_be(file, id);
    write_dword_be(file, 0);
    return ftello(file);
}

bool Fermer_chunk(FILE* file, i64 start)
{
    // The size is taken before the pad byte is written, because the chunk's own size leaves the
    // pad out while that of the enclosing FORM includes it.
    const u32 size = ftello(file) - start;
    if (size % 2 != 0)
        write_byte(file, 0);
    // The size field lies in the 4 bytes before the data. The return to the end matters because
    // closing the outer chunk measures from the current position.
    return fseeko(file, start - i64{sizeof size}, SEEK_SET) == 0 && write_dword_be(file, size) &&
           fseeko(file, 0, SEEK_END) == 0;
}

void Ecrire_BMHD(FILE* file, const Image_a_sauver& picture)
{
    // These fields must add up to TAILLE_BMHD, which Save_LBM writes before them.
    write_word_be(file, picture.Largeur);
    write_word_be(file, picture.Hauteur);
    write_dword_be(file, 0); // position
    write_byte(file, MAX_PLANS);
    write_byte(file, SANS_MASQUE);
    write_byte(file, BYTERUN1);
    write_byte(file, 0); // pad
    write_word_be(file, Back_color);
    write_byte(file, 1); // square pixels
    write_byte(file, 1);
    write_word_be(file, Largeur_ecran);
    write_word_be(file, Hauteur_ecran);
}

} // namespace

bool Test_LBM(FILE* file)
{
    u32 form = 0;
    return Lire_forme(file, form);
}

bool Load_LBM(FILE* file)
{
    Entete header{};
    // The palette comes before CAMG because the number of colours serves to guess the mode, and
    // the palette is then adapted to it. BODY comes last, as it needs the planes, mask,
    // compression and mode.
    return Lire_forme(file, header.Forme) && Lire_BMHD(file, header) && Lire_CMAP(file, header) &&
           Lire_CAMG(file, header) && Lire_BODY(file, header);
}

bool Save_LBM(FILE* file, const Image_a_sauver& picture)
{
    const i64 form = Ouvrir_chunk(file, FORM);
    write_dword_be(file, PBM);

    write_dword_be(file, BMHD);
    // The sizes of BMHD and CMAP are known and even, so these chunks need neither a later
    // correction nor a pad byte.
    write_dword_be(file, TAILLE_BMHD);
    Ecrire_BMHD(file, picture);

    write_dword_be(file, CMAP);
    write_dword_be(file, NB_COULEURS * OCTETS_PAR_COULEUR);
    Ecrire_palette(file, SUR_8_BITS);

    const i64 body = Ouvrir_chunk(file, BODY);
    Ecrire_lignes_paires(file, picture, Compresser_PackBits);
    // The inner chunk is closed first, so that its pad byte counts in the size of the FORM.
    return Fermer_chunk(file, body) && Fermer_chunk(file, form);
}
