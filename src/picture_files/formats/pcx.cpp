/*
 * Loads PCX pictures of one plane, of several one-bit planes or in 24 bits, and saves them in 256
 * colours. The header is read and checked first, and everything after it relies on those checks
 * for its row sizes. Colours come from the header or the screen's fixed set, then from the palette
 * at the end of the file if there is one. That last palette is found by counting back from the
 * end, and compared with the place where the pixels stopped.
 */
#include "picture_files/formats/pcx.hpp"

#include "common/byte_io.hpp"
#include "core/screen/errors.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/bit_planes.hpp"
#include "picture_files/formats/headerless.hpp"
#include "picture_files/formats/packed_pixels.hpp"
#include "picture_files/formats/pcx_runs.hpp"
#include "picture_files/formats/rows.hpp"
#include "picture_files/sinks.hpp"

#include <bit>

namespace {

constexpr u8 FABRICANT = 10;
constexpr u8 VERSION_256_COULEURS = 5;
constexpr u8 CODE_EN_SUITES = 1;
constexpr u16 PALETTE_EN_COULEURS = 1;
constexpr int PLANS_24B = 3;

constexpr int TAILLE_ENTETE = 128;
constexpr int TAILLE_REMPLISSAGE = 54;
constexpr int COULEURS_DE_L_ENTETE = 16;

constexpr u8 MARQUE_DE_PALETTE = 12;
// The mark and 256 colours of 3 bytes: 769 bytes, counted back from the end of the file.
constexpr int TAILLE_PALETTE_FINALE = 1 + NB_COULEURS * OCTETS_PAR_COULEUR;

// In a four-colour file, the red of entry 1 holds flags instead.
constexpr int OCTET_DES_OPTIONS_CGA = 3;
constexpr u8 CGA_CYAN_MAGENTA = 0x40;
constexpr u8 CGA_FAIBLE = 21;

struct PCX_Header {
    u8 Version;
    u8 Codage;
    u8 Bits; // of a pixel, in each plane
    u16 Xmin, Ymin, Xmax, Ymax;
    std::array<u8, std::size_t{COULEURS_DE_L_ENTETE} * OCTETS_PAR_COULEUR> Palette;
    u8 Plans;
    u16 Octets_par_plan;
    u16 Largeur_ecran, Hauteur_ecran;

    // Both corners belong to the picture: 0 to 319 is 320 pixels. Corners in the wrong order give
    // 0 or less, which Est_plausible refuses.
    int Largeur() const { return Xmax - Xmin + 1; }
    int Hauteur() const { return Ymax - Ymin + 1; }
    int Bits_par_pixel() const { return Bits * Plans; }
    bool Admet_une_palette_finale() const
    {
        return Bits_par_pixel() == BITS_PAR_OCTET && Version >= VERSION_256_COULEURS;
    }
    bool En_24_bits() const { return Bits == BITS_PAR_OCTET && Plans == PLANS_24B; }
};

bool Lire_entete(FILE* file, PCX_Header& header)
{
    u8 maker = 0;
    u32 resolution = 0;
    u8 reserved = 0;
    u16 palette_kind = 0;
    // The order is that of the file. The fields take 74 bytes and the filling 54, so a successful
    // read leaves the file at byte 128, where the pixels begin.
    return read_byte(file, maker) && maker == FABRICANT && read_byte(file, header.Version) &&
           read_byte(file, header.Codage) && read_byte(file, header.Bits) &&
           read_word_le(file, header.Xmin) && read_word_le(file, header.Ymin) &&
           read_word_le(file, header.Xmax) && read_word_le(file, header.Ymax) &&
           read_dword_le(file, resolution) &&
           read_bytes(file, header.Palette.data(), header.Palette.size()) &&
           read_byte(file, reserved) && read_byte(file, header.Plans) &&
           read_word_le(file, header.Octets_par_plan) && read_word_le(file, palette_kind) &&
           read_word_le(file, header.Largeur_ecran) && read_word_le(file, header.Hauteur_ecran) &&
           skip_bytes(file, TAILLE_REMPLISSAGE);
}

bool Est_plausible(const PCX_Header& header)
{
    // Zero has no bit set, so it is refused as well.
    const auto is_1_2_4_or_8 = [](u8 count) { return std::has_single_bit(count) && count <= 8; };
    return header.Codage <= CODE_EN_SUITES && is_1_2_4_or_8(header.Bits) &&
           (is_1_2_4_or_8(header.Plans) || header.Plans == PLANS_24B) && header.Largeur() > 0 &&
           header.Hauteur() > 0 && header.Octets_par_plan % 2 == 0;
}

bool Est_decodable(const PCX_Header& header)
{
    // Four planes of 2 bits, for example, are plausible but have no branch in Envoyer_ligne. The
    // second condition makes each plane's row hold the full width, since the drawing code indexes
    // the row by the picture's width.
    return (header.Plans == 1 || header.Bits == 1 || header.En_24_bits()) &&
           header.Octets_par_plan * BITS_PAR_OCTET >= header.Largeur() * header.Bits;
}

// Up to four colours, the file relies on those of the screen it was made for.
void Prendre_la_palette_de_l_entete(const PCX_Header& header)
{
    constexpr u8 full = COMPOSANTE_MAX;
    Effacer_palette_si_demande();
    if (header.Bits_par_pixel() == 1) {
        Donner_couleur(1, {full, full, full});
    } else if (header.Bits_par_pixel() == 2) {
        // With full blue, the three colours are cyan, magenta and white; with weak blue, they are
        // green, red and yellow.
        const u8 blue =
            header.Palette[OCTET_DES_OPTIONS_CGA] & CGA_CYAN_MAGENTA ? full : CGA_FAIBLE;
        Donner_couleur(1, {CGA_FAIBLE, full, blue});
        Donner_couleur(2, {full, CGA_FAIBLE, blue});
        Donner_couleur(3, {full, full, blue});
    } else {
        // This also serves pictures of 256 colours, whose final palette replaces these entries
        // later if it is found.
        const u8* bytes = header.Palette.data();
        for (int entry = 0; entry < COULEURS_DE_L_ENTETE; ++entry, bytes += OCTETS_PAR_COULEUR)
            Donner_couleur(entry, Couleur_256_vers_64({bytes[0], bytes[1], bytes[2]}));
    }
}

i64 Debut_de_la_palette_finale(FILE* file)
{
    return filelength(file) - TAILLE_PALETTE_FINALE;
}

// Goes to its first colour, if there is one.
bool Trouver_la_palette_finale(FILE* file)
{
    const i64 start = Debut_de_la_palette_finale(file);
    u8 mark = 0;
    // A file shorter than the palette gives a negative start. Anything before byte 128 would lie
    // in the header, so it cannot be a palette.
    return start >= TAILLE_ENTETE && fseeko(file, start, SEEK_SET) == 0 && read_byte(file, mark) &&
           mark == MARQUE_DE_PALETTE;
}

// The colours after the mark. Whoever debugs a damaged file learns where they stopped.
bool Lire_couleurs_finales(FILE* file)
{
    const int entries = Lire_couleurs(file, SUR_8_BITS);
    if (entries < NB_COULEURS)
        Diagnostic("ERROR READING PCX PALETTE !", entries);
    return entries == NB_COULEURS;
}

// Called where the pixels end. The palette is optional, but it is an error when it has been cut
// short, or when the pixels have run into it.
bool Lire_palette_finale(FILE* file, bool pixels_whole)
{
    // This has to be measured before the next read moves the file on. It tells whether the pixels
    // stopped before the place where a whole palette would begin.
    const bool has_room = ftello(file) <= Debut_de_la_palette_finale(file);
    u8 after_pixels = 0;
    // Nothing after whole pixels means that there is no palette. After damaged pixels the search
    // goes on, since they may have used up the palette's bytes.
    if (!read_byte(file, after_pixels) && pixels_whole)
        return true;
    const i64 after_mark = ftello(file);
    // The colours are loaded even if the pixels ran into them; has_room only turns the result into
    // a failure.
    if (Trouver_la_palette_finale(file))
        return Lire_couleurs_finales(file) && has_room;
    if (has_room || after_pixels != MARQUE_DE_PALETTE)
        return true;
    // The mark follows the pixels, but too few bytes follow it.
    return fseeko(file, after_mark, SEEK_SET) == 0 && Lire_couleurs_finales(file);
}

// Several pixels to a byte.
void Draw_PCX_line(int y, int width, std::span<const u8> line, int bits)
{
    std::vector<u8> pixels(width);
    Deballer_pixels(line, bits, pixels);
    Ligne_de_chargement(y, pixels);
}

void Envoyer_ligne(const PCX_Header& header, int y, std::span<const u8> line)
{
    const int plane = header.Octets_par_plan;
    if (header.En_24_bits()) {
        // A row holds all its reds, then all its greens, then all its blues. With 4 bytes to a
        // plane, pixel 1 is made of bytes 1, 5 and 9.
        for (int x = 0; x < header.Largeur(); ++x)
            Pixel_Chargement_24b(x, y, {line[x], line[plane + x], line[2 * plane + x]});
    } else if (header.Bits == BITS_PAR_OCTET) {
        // Est_decodable leaves only one plane here, so the bytes are already the pixels.
        Ligne_de_chargement(y, line);
    } else if (header.Bits == 1) {
        Draw_ILBM_line(y, header.Largeur(), line.data(), {header.Plans, plane});
    } else {
        Draw_PCX_line(y, header.Largeur(), line, header.Bits);
    }
}

bool Lire_pixels(FILE* file, const PCX_Header& header)
{
    // With 8 bits to a plane, a run may go on into the next row. At other depths, a run that
    // passes the end of its row counts as damage.
    const bool runs_cross_lines = header.Bits == BITS_PAR_OCTET;
    std::vector<u8> line(Nombre_de_pixels(header.Octets_par_plan, header.Plans));
    // One decoder serves the whole picture, because what is left of a run has to survive from one
    // row to the next.
    Decodeur_PCX runs;
    for (int y = 0; y < header.Hauteur(); ++y) {
        if (!(header.Codage == CODE_EN_SUITES ? runs.Lire_ligne(file, line)
                                              : read_bytes(file, line.data(), line.size())))
            return false;
        // The row is sent before the check on its last run, so it is shown even when loading stops
        // there.
        Envoyer_ligne(header, y, line);
        if (runs.Deborde() && !runs_cross_lines)
            return false;
    }
    // After the last row there is nothing left for a run to fill, so an excess is an error at
    // every depth.
    return !runs.Deborde();
}

void Ecrire_entete(FILE* file, const Image_a_sauver& picture)
{
    for (const u8 byte : {FABRICANT, VERSION_256_COULEURS, CODE_EN_SUITES, u8{BITS_PAR_OCTET}})
        write_byte(file, byte);
    // The last column and row are written, not the size: a width of 320 gives 319.
    for (const int corner : {0, 0, picture.Largeur - 1, picture.Hauteur - 1})
        write_word_le(file, corner);
    write_dword_le(file, 0); // resolution
    Ecrire_palette(file, SUR_8_BITS, COULEURS_DE_L_ENTETE);
    write_byte(file, 0); // reserved
    write_byte(file, 1); // planes
    // The row length is rounded up to an even number, as Est_plausible demands on loading.
    write_word_le(file, Arrondi_au_mot(picture.Largeur));
    write_word_le(file, PALETTE_EN_COULEURS);
    write_word_le(file, Largeur_ecran);
    write_word_le(file, Hauteur_ecran);
    write_bytes(file, std::array<u8, TAILLE_REMPLISSAGE>{}.data(), TAILLE_REMPLISSAGE);
}

} // namespace

// Est_decodable is not consulted, so a plausible file of an unsupported depth is still recognised
// here and refused only by Load_PCX.
bool Test_PCX(FILE* file)
{
    PCX_Header header{};
    if (!Lire_entete(file, header) || !Est_plausible(header))
        return false;
    // A one-byte signature proves little, unless the palette is where it should be too.
    return (header.Admet_une_palette_finale() && Trouver_la_palette_finale(file)) ||
           !Est_un_fichier_sans_entete(file);
}

bool Load_PCX(FILE* file)
{
    PCX_Header header{};
    if (!Lire_entete(file, header) || !Est_plausible(header) || !Est_decodable(header))
        return false;
    Ecran_original_X = header.Largeur_ecran;
    Ecran_original_Y = header.Hauteur_ecran;
    // True colour has no use for a palette, so neither the header's nor a final one is read.
    if (header.En_24_bits())
        return Initialiser_preview(header.Largeur(), header.Hauteur(), FORMAT_24B) &&
               Lire_pixels(file, header);

    // The header's colours go in before the pixels, the final palette after them, because it is
    // looked for where they end.
    Prendre_la_palette_de_l_entete(header);
    if (!Initialiser_preview(header.Largeur(), header.Hauteur()))
        return false;
    // Damaged pixels deserve their colours too.
    const bool whole = Lire_pixels(file, header);
    // The palette has to be the first operand: with `whole` in front, damaged pixels would cut the
    // evaluation short and leave the header's colours in place.
    return (!header.Admet_une_palette_finale() || Lire_palette_finale(file, whole)) && whole;
}

bool Save_PCX(FILE* file, const Image_a_sauver& picture)
{
    Ecrire_entete(file, picture);
    Ecrire_lignes_paires(file, picture, Coder_ligne_PCX);
    // The mark and the palette must be the last 769 bytes, since loading finds them from the end.
    write_byte(file, MARQUE_DE_PALETTE);
    Ecrire_palette(file, SUR_8_BITS);
    return true;
}
