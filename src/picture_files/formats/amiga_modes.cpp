/*
 * Extends the palette of an Amiga picture and resolves its hold-and-modify pixels.
 * Adapter_Palette_HAM comes first, once the file's own colours are in Principal_Palette, and fills
 * higher entries with variations of them. Resoudre_ligne_HAM then works row by row, matching each
 * colour it makes to that enlarged palette.
 */
#include "picture_files/formats/amiga_modes.hpp"

#include "core/state/picture.hpp"
#include "drawing/colour_memo.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/sinks.hpp"

#include <algorithm>

namespace {

constexpr int COULEURS_DEMI_TEINTES = 32;
constexpr int BITS_DE_COMPOSANTE = 6;
constexpr int BITS_DE_DONNEE_HAM6 = 4;
constexpr int BITS_DE_DONNEE_HAM8 = 6;
constexpr int ECART = 16;

// Bits, so that a block can shift several components at once.
enum { ROUGE = 1, VERT = 2, BLEU = 4, TOUTES = ROUGE | VERT | BLEU };
// The values of the two bits above a pixel's data.
enum { PRENDRE_L_ENTREE, CHANGER_LE_BLEU, CHANGER_LE_ROUGE, CHANGER_LE_VERT };

// A block of the palette becomes the first one, with `offset` added to some components.
void Deriver_un_bloc(int data_bits, int block, int components, int offset)
{
    const auto shifted = [&](u8 value, int component) {
        // With an offset of 16, a component of 50 stops at 63 instead of reaching 66.
        return static_cast<u8>(
            components & component ? std::clamp(value + offset, 0, COMPOSANTE_MAX) : value);
    };
    const int size = 1 << data_bits;
    for (int entry = 0; entry < size; ++entry) {
        const Fiche_couleur base = Principal_Palette[entry];
        Deriver_couleur(
            block * size + entry, entry,
            {shifted(base.Rouge, ROUGE), shifted(base.Vert, VERT), shifted(base.Bleu, BLEU)});
    }
}

void Deriver_HAM6()
{
    // Each value from 1 to 7 is a different set of components. Blocks 1 to 7 are lighter, 8 to 14
    // darker and 15 lighter by half as much: with the file's own 16 colours, they fill all 256
    // entries.
    for (int components = 1; components <= TOUTES; ++components) {
        Deriver_un_bloc(BITS_DE_DONNEE_HAM6, components, components, ECART);
        Deriver_un_bloc(BITS_DE_DONNEE_HAM6, TOUTES + components, components, -ECART);
    }
    Deriver_un_bloc(BITS_DE_DONNEE_HAM6, 2 * TOUTES + 1, TOUTES, ECART / 2);
}

void Deriver_HAM8()
{
    int block = 0;
    // Blocks 1 to 3 of 64 entries fill 64 to 255.
    for (const int component : {ROUGE, VERT, BLEU})
        Deriver_un_bloc(BITS_DE_DONNEE_HAM8, ++block, component, ECART);
}

void Deriver_les_demi_teintes()
{
    for (int entry = 0; entry < COULEURS_DEMI_TEINTES; ++entry) {
        const Fiche_couleur base = Principal_Palette[entry];
        Deriver_couleur(COULEURS_DEMI_TEINTES + entry, entry,
                        {static_cast<u8>(base.Rouge / 2), static_cast<u8>(base.Vert / 2),
                         static_cast<u8>(base.Bleu / 2)});
    }
}

} // namespace

void Adapter_Palette_HAM(Mode_amiga mode)
{
    // The colours that hold and modify make are matched to the whole palette, as it stands.
    Chargement_en_cours.Pixels_selon_la_palette = mode == HAM6 || mode == HAM8;
    switch (mode) {
    case SANS_HAM: break;
    case DEMI_TEINTES: Deriver_les_demi_teintes(); break;
    case HAM6: Deriver_HAM6(); break;
    case HAM8: Deriver_HAM8(); break;
    }
}

void Resoudre_ligne_HAM(Mode_amiga mode, std::span<u8> pixels)
{
    const int data_bits = mode == HAM6 ? BITS_DE_DONNEE_HAM6 : BITS_DE_DONNEE_HAM8;
    Reviser_memoire_des_couleurs();
    // Each row starts afresh from entry 0, whatever the row above ended with.
    Fiche_couleur held = Principal_Palette[0];
    for (u8& pixel : pixels) {
        // In HAM6, the value 27 is 1 above 11: blue becomes 11 << 2, or 44. HAM8 data already has
        // 6 bits and is not shifted.
        const u8 level = pixel % (1 << data_bits) << (BITS_DE_COMPOSANTE - data_bits);
        switch (pixel >> data_bits) {
        // The pixel is already a palette index, so the continue skips the matching.
        case PRENDRE_L_ENTREE: held = Principal_Palette[pixel]; continue;
        case CHANGER_LE_BLEU: held.Bleu = level; break;
        case CHANGER_LE_ROUGE: held.Rouge = level; break;
        case CHANGER_LE_VERT: held.Vert = level; break;
        }
        // Only the pixel takes the nearest entry. The held colour stays exact, or the matching
        // errors would add up along the row.
        pixel = Meilleure_couleur_memorisee(held);
    }
}
