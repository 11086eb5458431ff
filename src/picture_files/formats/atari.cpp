/*
 * Reads and writes 320 by 200 Atari ST screens of 16 colours, plain in PI1 and packed in PC1. Both
 * share the header, a mark and 16 colour words, and differ in how the planes are interleaved,
 * which a Plans_de_bits value describes. Loading fills a screen buffer that Envoyer_l_ecran turns
 * into rows of pixels; saving goes the other way through Composer_l_ecran. Test_PC1 and Save_PC1
 * also keep PC1 files apart from headerless cells.
 */
#include "picture_files/formats/atari.hpp"

#include "common/byte_io.hpp"
#include "core/state/picture.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/bit_planes.hpp"
#include "picture_files/formats/headerless.hpp"
#include "picture_files/formats/kiss.hpp"
#include "picture_files/formats/packbits.hpp"
#include "picture_files/sinks.hpp"

#include <algorithm>

namespace {

constexpr int LARGEUR = 320;
constexpr int HAUTEUR = 200;
constexpr int NB_PLANS = 4;
constexpr int COULEURS = 1 << NB_PLANS;

constexpr u16 MARQUE_PI1 = 0;
constexpr u16 MARQUE_PC1 = 0x8000;

// PI1 changes plane at every word; PC1 holds a whole row of each plane in turn.
constexpr Plans_de_bits GROUPE_PI1 = {NB_PLANS, 2};
// 320 / 8 gives 40 bytes for a plane's row.
constexpr Plans_de_bits GROUPE_PC1 = {NB_PLANS, LARGEUR / BITS_PAR_OCTET};

constexpr int TAILLE_ENTETE = 2 + 2 * COULEURS;
constexpr int TAILLE_LIGNE = GROUPE_PC1.Taille();
constexpr int TAILLE_ECRAN = TAILLE_LIGNE * HAUTEUR;
constexpr int TAILLE_ANIMATION = 32; // colour cycling, which may follow the pixels
constexpr int TAILLE_FIN_PC1 = 16;
constexpr int TAILLE_PI1 = TAILLE_ENTETE + TAILLE_ECRAN;
// Packing noise adds a byte to each plane of each row.
constexpr int TAILLE_MAX_PC1 = TAILLE_PI1 + NB_PLANS * HAUTEUR + TAILLE_ANIMATION;

// The machine first had three bits a component: the fourth, the lowest, was added on top.
u8 Decoder_composante(int bits)
{
    // Only the low four bits count, so callers need not mask the word they shift. For 9, binary
    // 1001, the low three bits give 2 and the fourth adds 1: 3 * 4 is 12.
    return ((bits & 7) * 2 + (bits >> 3 & 1)) * 4;
}

int Coder_composante(u8 component)
{
    // The inverse, for a component of 0 to 63: 12 gives 1 | 8, or 9. The two lowest bits are lost,
    // so 63 gives 15 and would be read back as 60.
    return component >> 3 | (component >> 2 & 1) << 3;
}

bool PI1_Decoder_palette(FILE* file)
{
    // Comes before the first Donner_couleur, whose marks it would erase.
    Effacer_palette_si_demande();
    for (int entry = 0; entry < COULEURS; ++entry) {
        u16 word = 0;
        if (!read_word_be(file, word))
            return false;
        Donner_couleur(entry, {Decoder_composante(word >> 8), Decoder_composante(word >> 4),
                               Decoder_composante(word)});
    }
    return true;
}

u16 Coder_couleur(Fiche_couleur colour)
{
    return Coder_composante(colour.Rouge) << 8 | Coder_composante(colour.Vert) << 4 |
           Coder_composante(colour.Bleu);
}

void PI1_Coder_palette(FILE* file)
{
    for (const Fiche_couleur colour : std::span(Principal_Palette).first(COULEURS))
        write_word_be(file, Coder_couleur(colour));
}

bool Commence_par(FILE* file, u16 mark)
{
    u16 word = 0;
    return read_word_be(file, word) && word == mark;
}

bool Lire_entete(FILE* file, u16 mark)
{
    // Each step reads on from where the last one stopped, and the palette is set before the
    // preview begins. On success the file stands at the first byte of the pixels.
    return Commence_par(file, mark) && PI1_Decoder_palette(file) &&
           Initialiser_preview(LARGEUR, HAUTEUR);
}

// Sends as many whole rows as there are.
void Envoyer_l_ecran(std::span<const u8> screen, Plans_de_bits group)
{
    const int group_width = group.Octets_par_plan * BITS_PAR_OCTET;
    std::array<u8, LARGEUR> row{};
    const u8* bytes = screen.data();
    // The division drops an incomplete row: 8150 bytes give 50 rows of 160.
    for (int y = 0; y < std::ssize(screen) / TAILLE_LIGNE; ++y) {
        // A PI1 row takes 20 groups of 16 pixels, a PC1 row a single group of 320.
        for (int x = 0; x < LARGEUR; x += group_width, bytes += group.Taille())
            Plans_vers_pixels(bytes, group, std::span(row).subspan(x, group_width));
        Ligne_de_chargement(y, row);
    }
}

std::vector<u8> Composer_l_ecran(const Image_a_sauver& picture, Plans_de_bits group)
{
    std::vector<u8> screen(TAILLE_ECRAN);
    std::vector<u8> pixels(Nombre_de_pixels(group.Octets_par_plan, BITS_PAR_OCTET));
    int rank = 0;
    for (int offset = 0; offset < TAILLE_ECRAN; offset += group.Taille()) {
        for (u8& pixel : pixels) {
            // The rank counts pixels from left to right and from top to bottom. A group of 16 or
            // 320 pixels divides the row evenly, so none runs over into the next row.
            pixel = picture.Lit_pixel_de_sauvegarde(rank % LARGEUR, rank / LARGEUR);
            ++rank;
        }
        Pixels_vers_plans(pixels, group, &screen[offset]);
    }
    return screen;
}

// A headerless cell is known by its size alone, which its first two words give.
void Eviter_la_taille_d_une_cellule(FILE* file)
{
    // The words were written high byte first, but a cell's size is read low byte first: the mark
    // 0x8000 would be a 128.
    const auto swapped = [](u16 word) { return static_cast<u16>(word << 8 | word >> 8); };
    const u16 first_colour = Coder_couleur(Principal_Palette[0]);
    // The position is the file's length only if everything else has been written. One more byte
    // makes the length differ from that of such a cell, which Test_PC1 would refuse.
    if (ftello(file) == Taille_de_cellule_sans_entete(swapped(MARQUE_PC1), swapped(first_colour)))
        write_byte(file, 0);
}

} // namespace

bool Test_PI1(FILE* file)
{
    const i64 size = filelength(file);
    // The mark is just two zero bytes, which many files start with, so the exact size, 32034 or
    // 32066, has to decide.
    return (size == TAILLE_PI1 || size == TAILLE_PI1 + TAILLE_ANIMATION) &&
           Commence_par(file, MARQUE_PI1);
}

bool Load_PI1(FILE* file)
{
    std::vector<u8> screen(TAILLE_ECRAN);
    // A short file fails here before any pixel is sent, though its palette is already in place.
    if (!Lire_entete(file, MARQUE_PI1) || !read_bytes(file, screen.data(), screen.size()))
        return false;
    Envoyer_l_ecran(screen, GROUPE_PI1);
    return true;
}

bool Save_PI1(FILE* file, const Image_a_sauver& picture)
{
    write_word_be(file, MARQUE_PI1);
    PI1_Coder_palette(file);
    write_bytes(file, Composer_l_ecran(picture, GROUPE_PI1).data(), TAILLE_ECRAN);
    return true;
}

bool Test_PC1(FILE* file)
{
    // The packed length varies, so the size can only be bounded from above.
    return filelength(file) <= TAILLE_MAX_PC1 && Commence_par(file, MARQUE_PC1) &&
           !Est_un_fichier_sans_entete(file);
}

bool Load_PC1(FILE* file)
{
    std::vector<u8> screen(TAILLE_ECRAN);
    if (!Lire_entete(file, MARQUE_PC1))
        return false;
    const std::size_t length = Decompresser_PackBits(file, screen);
    // Rows unpacked before a failure are still sent, then the result tells that the screen was
    // incomplete. The minimum keeps the span inside the buffer if the length exceeds it.
    Envoyer_l_ecran(std::span(screen).first(std::min(length, screen.size())), GROUPE_PC1);
    return length == screen.size();
}

bool Save_PC1(FILE* file, const Image_a_sauver& picture)
{
    write_word_be(file, MARQUE_PC1);
    PI1_Coder_palette(file);
    // Some readers refuse a block that runs from one plane's row into the next.
    const std::vector<u8> screen = Composer_l_ecran(picture, GROUPE_PC1);
    for (int offset = 0; offset < TAILLE_ECRAN; offset += GROUPE_PC1.Octets_par_plan)
        Compresser_PackBits(file, std::span(screen).subspan(offset, GROUPE_PC1.Octets_par_plan));
    write_bytes(file, std::array<u8, TAILLE_FIN_PC1>{}.data(), TAILLE_FIN_PC1);
    // Must stay last, as it depends on the final length.
    Eviter_la_taille_d_une_cellule(file);
    return true;
}

bool Tient_dans_l_ecran_Atari(const Image_a_sauver& picture)
{
    const auto kept = [](u8 component) {
        // True for multiples of 4 up to 60: 12 survives the round trip, 13 comes back as 12.
        return Decoder_composante(Coder_composante(component)) == component;
    };
    if (picture.Largeur != LARGEUR || picture.Hauteur != HAUTEUR)
        return false;
    const auto used = picture.Couleurs_employees();
    for (int colour = 0; colour < NB_COULEURS; ++colour) {
        const Fiche_couleur entry = Principal_Palette[colour];
        // Colours that no pixel uses may be lost freely. A used one must be among the first 16 and
        // keep all three components.
        if (used[colour] &&
            (colour >= COULEURS || !kept(entry.Rouge) || !kept(entry.Vert) || !kept(entry.Bleu)))
            return false;
    }
    return true;
}
