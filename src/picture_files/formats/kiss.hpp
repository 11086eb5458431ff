// What the two KiSS formats, CEL and KCF, have in common.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

enum Marque_KiSS : u8 { MARQUE_DE_PALETTE = 0x10, MARQUE_DE_CELLULE = 0x20 };

struct Entete_KiSS {
    u8 Nb_bits = 0;  // of a pixel, or of a colour
    u16 Largeur = 0; // or the colours in each palette
    u16 Hauteur = 0; // or the number of palettes
    u16 Decalage_X = 0;
    u16 Decalage_Y = 0;
};

// The 32-byte header. Reading fails on a file that lacks the signature or has another mark.
[[nodiscard]] bool Lire_entete_KiSS(FILE* file, Marque_KiSS mark, Entete_KiSS& header);
void Ecrire_entete_KiSS(FILE* file, Marque_KiSS mark, const Entete_KiSS& header);

// Whether the old, headerless forms will do.
bool Tient_en_16_couleurs(const Image_a_sauver& picture);

// The size in bytes of a headerless cell, which is all there is to know it by.
i64 Taille_de_cellule_sans_entete(u16 width, u16 height);

// Whether the file has that size for its first two words. The file is left at its start.
bool Est_une_cellule_sans_entete(FILE* file);
