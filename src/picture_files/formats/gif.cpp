/*
 * Loads the first image of a GIF and saves a picture as a single image. Loading follows the
 * stream: signature, screen with its optional palette, extensions to skip, then the image with its
 * own optional palette and its packed pixels. Each step leaves the file where the next one starts,
 * and the first failure ends the chain. Decoded rows are placed through a list of row numbers made
 * beforehand, so interlaced and plain images share one path.
 */
#include "picture_files/formats/gif.hpp"

#include "common/byte_io.hpp"
#include "core/state/config.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/lzw.hpp"
#include "picture_files/formats/signature.hpp"
#include "picture_files/sinks.hpp"

#include <string_view>

namespace {

constexpr std::string_view SIGNATURE_87 = "GIF87a";
constexpr std::string_view SIGNATURE_89 = "GIF89a";

enum : u8 { BLOC_EXTENSION = '!', BLOC_IMAGE = ',', BLOC_FIN = ';' };

// The flags of the screen and of an image.
constexpr u8 AVEC_PALETTE = 0x80;
constexpr u8 ENTRELACEE = 0x40;        // of an image
constexpr u8 RESOLUTION_ECRITE = 0x10; // of the screen
constexpr u8 TAILLE_DE_PALETTE = 0x07; // 2 << n entries

// The screen and an image store these three fields in the same order, so one reader and one writer
// serve both.
struct Descripteur {
    u16 Largeur;
    u16 Hauteur;
    u8 Drapeaux;
};

struct Passe {
    int Premiere_ligne;
    int Pas;
};
constexpr std::array<Passe, 1> PASSE_UNIQUE = {{{0, 1}}};
// With a height of 10 the rows come as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
constexpr std::array<Passe, 4> PASSES_ENTRELACEES = {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

bool Lire_descripteur(FILE* file, Descripteur& descriptor)
{
    return read_word_le(file, descriptor.Largeur) && read_word_le(file, descriptor.Hauteur) &&
           read_byte(file, descriptor.Drapeaux);
}

void Ecrire_descripteur(FILE* file, Point size, u8 flags)
{
    write_word_le(file, size.X);
    write_word_le(file, size.Y);
    write_byte(file, flags);
}

bool Lire_couleurs(FILE* file, u8 flags)
{
    // Having no palette is a success and leaves the colours as they are. Otherwise the low three
    // bits give the count: 0 means 2 colours, 7 means 256.
    return (flags & AVEC_PALETTE) == 0 ||
           Lire_palette(file, SUR_8_BITS, 2 << (flags & TAILLE_DE_PALETTE));
}

bool Lire_ecran(FILE* file)
{
    Descripteur screen{};
    if (!Lire_descripteur(file, screen) || !skip_bytes(file, 2)) // background and aspect ratio
        return false;
    Ecran_original_X = screen.Largeur;
    Ecran_original_Y = screen.Hauteur;
    // The palette is cleared only if the screen brings one. An image's own palette is later read
    // over it without clearing.
    if ((screen.Drapeaux & AVEC_PALETTE) != 0)
        Effacer_palette_si_demande();
    return Lire_couleurs(file, screen.Drapeaux);
}

bool Sauter_extension(FILE* file)
{
    u8 label = 0;
    if (!read_byte(file, label))
        return false;
    // An extension is a chain of blocks, each led by its length, and a length of 0 ends it.
    // Running out of data before that is a failure.
    for (u8 size = 0; read_byte(file, size) && skip_bytes(file, size);)
        if (size == 0)
            return true;
    return false;
}

bool Atteindre_la_premiere_image(FILE* file)
{
    for (u8 block = 0; read_byte(file, block);) {
        // Any other block, such as the final one, means that no image was found.
        if (block != BLOC_EXTENSION)
            return block == BLOC_IMAGE;
        if (!Sauter_extension(file))
            return false;
    }
    return false;
}

// The picture's rows in the order in which they come.
std::vector<int> Ordre_des_lignes(std::span<const Passe> passes, int height)
{
    std::vector<int> rows;
    for (const Passe& pass : passes)
        for (int y = pass.Premiere_ligne; y < height; y += pass.Pas)
            rows.push_back(y);
    return rows;
}

bool Lire_pixels(FILE* file, const Descripteur& image, int code_size)
{
    const std::vector<int> rows = (image.Drapeaux & ENTRELACEE) != 0
                                      ? Ordre_des_lignes(PASSES_ENTRELACEES, image.Hauteur)
                                      : Ordre_des_lignes(PASSE_UNIQUE, image.Hauteur);
    auto next = rows.begin();
    const auto take_row = [&](std::span<const u8> pixels) {
        if (next == rows.end())
            return false;
        Ligne_de_chargement(*next, pixels);
        // A row shorter than the width is shown but not counted, so an image cut off in mid-row
        // still fails the check at the end.
        if (pixels.size() == image.Largeur)
            ++next;
        return true;
    };
    return Decoder_LZW(file, code_size, image.Largeur, take_row) && next == rows.end();
}

bool Lire_image(FILE* file)
{
    Descripteur image{};
    u8 code_size = 0;
    // As the place is skipped, the image is drawn from the corner, in a preview of its own size
    // and not the screen's.
    return skip_bytes(file, 4) && // its place on the screen
           Lire_descripteur(file, image) && Lire_couleurs(file, image.Drapeaux) &&
           read_byte(file, code_size) && Taille_de_code_valide(code_size) &&
           Initialiser_preview(image.Largeur, image.Hauteur) && Lire_pixels(file, image, code_size);
}

} // namespace

bool Test_GIF(FILE* file)
{
    if (Lire_signature(file, SIGNATURE_87))
        return true;
    // The first attempt has moved the file on. After a match it stands just past the signature,
    // where Load_GIF goes on reading.
    std::rewind(file);
    return Lire_signature(file, SIGNATURE_89);
}

bool Load_GIF(FILE* file)
{
    return Test_GIF(file) && Lire_ecran(file) && Atteindre_la_premiere_image(file) &&
           Lire_image(file);
}

bool Save_GIF(FILE* file, const Image_a_sauver& picture)
{
    const Point size = {picture.Largeur, picture.Hauteur};
    const Point screen = Config.Taille_ecran_dans_GIF ? Point{Largeur_ecran, Hauteur_ecran} : size;
    Ecrire_signature(file, SIGNATURE_87);
    Ecrire_descripteur(file, screen, AVEC_PALETTE | RESOLUTION_ECRITE | TAILLE_DE_PALETTE);
    write_word_le(file, 0); // background and aspect ratio
    Ecrire_palette(file, SUR_8_BITS);

    write_byte(file, BLOC_IMAGE);
    write_dword_le(file, 0); // its place on the screen
    // Without AVEC_PALETTE the image uses the screen's palette, and its size bits have no effect
    // on loading.
    Ecrire_descripteur(file, size, TAILLE_DE_PALETTE);
    write_byte(file, LZW_TAILLE_DE_CODE_ECRITE);
    Encoder_LZW(file, picture.Tout());
    write_byte(file, BLOC_FIN);
    return true;
}
