/*
 * Loads and saves colours without any pixels, either as ten palettes of sixteen 12-bit colours or
 * as one of 256 colours in 24 bits. A file without a header is treated as if it had the header of
 * the ten palettes, so both kinds go through the same readers. The 12-bit colours live from entry
 * 16 on, for loading and saving alike. Which form is saved depends on whether the picture fits in
 * 16 colours.
 */
#include "picture_files/formats/kcf.hpp"

#include "common/byte_io.hpp"
#include "core/state/picture.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/kiss.hpp"

#include <algorithm>

namespace {

constexpr int COULEURS_PAR_PALETTE = 16;
constexpr int NB_PALETTES = 10;
constexpr int NB_COULEURS_SANS_ENTETE = NB_PALETTES * COULEURS_PAR_PALETTE;
constexpr int TAILLE_SANS_ENTETE = 2 * NB_COULEURS_SANS_ENTETE;
constexpr Entete_KiSS DIX_PALETTES = {12, COULEURS_PAR_PALETTE, NB_PALETTES};
constexpr Entete_KiSS PALETTE_ENTIERE = {24, NB_COULEURS, 1};

// 12-bit palettes begin here, which leaves the first entries for a copy of the one in use.
constexpr int PREMIERE_ENTREE_12_BITS = COULEURS_PAR_PALETTE;

// A 12-bit colour is a word whose nibbles are, from the highest: 0, green, red, blue.
constexpr u16 MOT_MAX = 0x0FFF;

Fiche_couleur Couleur_du_mot(u16 word)
{
    // The factor 4 takes 0..15 to 0..60, and the division in Mot_de_la_couleur undoes it exactly:
    // 0x0F80 gives green 60, red 32, blue 0, and comes back as 0x0F80.
    const auto nibble = [&](int shift) { return static_cast<u8>((word >> shift & 15) * 4); };
    return {nibble(4), nibble(8), nibble(0)};
}

u16 Mot_de_la_couleur(int index)
{
    const Fiche_couleur colour = Principal_Palette[PREMIERE_ENTREE_12_BITS + index];
    return colour.Vert / 4 << 8 | colour.Rouge / 4 << 4 | colour.Bleu / 4;
}

// Leaves the file at its start.
bool Est_sans_entete(FILE* file)
{
    // The size must be exactly 320 bytes, and each of the 160 words must have its top four bits at
    // 0.
    bool fits = filelength(file) == TAILLE_SANS_ENTETE;
    for (int index = 0; fits && index < NB_COULEURS_SANS_ENTETE; ++index) {
        u16 word = 0;
        fits = read_word_le(file, word) && word <= MOT_MAX;
    }
    std::rewind(file);
    return fits;
}

bool Lire_couleurs_12_bits(FILE* file, i64 count)
{
    // Only 240 entries remain after the first 16. Colours beyond them are skipped at the end.
    const i64 kept = std::min<i64>(count, NB_COULEURS - PREMIERE_ENTREE_12_BITS);
    for (int index = 0; index < kept; ++index) {
        u16 word = 0;
        if (!read_word_le(file, word))
            return false;
        Donner_couleur(PREMIERE_ENTREE_12_BITS + index, Couleur_du_mot(word));
    }
    // Comes after the loop because it copies the first palette that was just loaded.
    for (int entry = 0; entry < COULEURS_PAR_PALETTE; ++entry)
        Deriver_couleur(entry, PREMIERE_ENTREE_12_BITS + entry,
                        Principal_Palette[PREMIERE_ENTREE_12_BITS + entry]);
    return skip_bytes(file, 2 * (count - kept));
}

bool Lire_couleurs_24_bits(FILE* file, i64 count)
{
    const int kept = static_cast<int>(std::min<i64>(count, NB_COULEURS));
    return Lire_palette(file, SUR_8_BITS, kept) &&
           skip_bytes(file, OCTETS_PAR_COULEUR * (count - kept));
}

void Ecrire_dix_palettes(FILE* file)
{
    // Without a header, a few choices of the first two colours would make this a cell.
    if (Taille_de_cellule_sans_entete(Mot_de_la_couleur(0), Mot_de_la_couleur(1)) ==
        TAILLE_SANS_ENTETE)
        Ecrire_entete_KiSS(file, MARQUE_DE_PALETTE, DIX_PALETTES);
    for (int index = 0; index < NB_COULEURS_SANS_ENTETE; ++index)
        write_word_le(file, Mot_de_la_couleur(index));
}

} // namespace

bool Test_KCF(FILE* file)
{
    Entete_KiSS header;
    return Est_sans_entete(file) || Lire_entete_KiSS(file, MARQUE_DE_PALETTE, header);
}

bool Load_KCF(FILE* file)
{
    // These values stand in for the missing header and are overwritten when the file has one.
    Entete_KiSS header = DIX_PALETTES;
    if (Est_sans_entete(file))
        Effacer_palette_si_demande();
    else if (!Lire_entete_KiSS(file, MARQUE_DE_PALETTE, header))
        return false;
    // Two 16-bit factors can give a product too large for an int, hence the widening.
    const i64 count = i64{header.Largeur} * header.Hauteur;
    switch (header.Nb_bits) {
    case 12: return Lire_couleurs_12_bits(file, count);
    case 24: return Lire_couleurs_24_bits(file, count);
    default: return false;
    }
}

bool Save_KCF(FILE* file, const Image_a_sauver& picture)
{
    if (Tient_en_16_couleurs(picture)) {
        Ecrire_dix_palettes(file);
    } else {
        Ecrire_entete_KiSS(file, MARQUE_DE_PALETTE, PALETTE_ENTIERE);
        Ecrire_palette(file, SUR_8_BITS);
    }
    return true;
}
