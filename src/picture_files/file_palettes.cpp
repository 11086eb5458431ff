/*
 * Converts palettes between 6 and 8 bits a component and moves them between files and
 * Principal_Palette. Couleurs_du_fichier records which entries the file supplied.
 * Effacer_palette_si_demande clears that record, so a reader calls it before giving its first
 * colour.
 */
#include "picture_files/file_palettes.hpp"

#include "common/byte_io.hpp"
#include "core/state/config.hpp"
#include "core/state/picture.hpp"
#include "picture_files/sinks.hpp"

#include <algorithm>

void Palette_256_to_64(Fiche_palette& palette)
{
    std::transform(palette.begin(), palette.end(), palette.begin(), Couleur_256_vers_64);
}

void Palette_64_to_256(Fiche_palette& palette)
{
    // 63 becomes 252, not 255, and Palette_256_to_64 brings it back to 63. Components must be at
    // most 63, or the byte wraps.
    for (Fiche_couleur& colour : palette)
        for (u8* component : {&colour.Rouge, &colour.Vert, &colour.Bleu})
            *component *= 4;
}

void Effacer_palette_si_demande()
{
    Chargement_en_cours.Effacement_demande = true;
    Chargement_en_cours.Couleurs_du_fichier.reset();
    if (Config.Effacer_palette)
        Principal_Palette = {};
}

void Donner_couleur(int entry, Fiche_couleur colour)
{
    Principal_Palette[entry] = colour;
    Chargement_en_cours.Couleurs_du_fichier.set(entry);
}

void Deriver_couleur(int entry, int base, Fiche_couleur colour)
{
    Principal_Palette[entry] = colour;
    // Copies the mark of the base as it is now, so the base must be given first.
    Chargement_en_cours.Couleurs_du_fichier[entry] = Chargement_en_cours.Couleurs_du_fichier[base];
}

bool Lire_palette(FILE* file, Composantes depth, int count)
{
    return Lire_couleurs(file, depth, count) == count;
}

int Lire_couleurs(FILE* file, Composantes depth, int count)
{
    for (int entry = 0; entry < count; ++entry) {
        Fiche_couleur& colour = Principal_Palette[entry];
        for (u8* component : {&colour.Rouge, &colour.Vert, &colour.Bleu}) {
            u8 byte = 0;
            // With 8 bytes, entries 0 and 1 are whole and 2 is returned; entry 2 has a new red and
            // green but is not marked.
            if (!read_byte(file, byte))
                return entry;
            *component = depth == SUR_8_BITS ? byte >> 2 : std::min<u8>(byte, COMPOSANTE_MAX);
        }
        Chargement_en_cours.Couleurs_du_fichier.set(entry);
    }
    return count;
}

void Ecrire_palette(FILE* file, Composantes depth, int count)
{
    // A copy is scaled, so that the palette in memory stays at 6 bits.
    Fiche_palette palette = Principal_Palette;
    if (depth == SUR_8_BITS)
        Palette_64_to_256(palette);
    for (int entry = 0; entry < count; ++entry)
        for (const u8 component : {palette[entry].Rouge, palette[entry].Vert, palette[entry].Bleu})
            write_byte(file, component);
}
