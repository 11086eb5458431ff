// A rectangle of pixels, the compiler's one kind of picture.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"
#include "source_text.hpp"

#include <vector>

using Octets = std::vector<u8>;

// The palette entries in which the interface is drawn.
enum Encre : u8 {
    ENCRE_NOIRE = 0,
    ENCRE_TRANSPARENTE = 1,
    ENCRE_CLAIRE = 7,
    ENCRE_BLANCHE = 15,
    ENCRE_FONCEE = 25
};

struct Dessin {
    int Largeur = 0;
    int Hauteur = 0;
    Octets Pixels; // row after row
    Lieu Origine;  // the line that names it; row y is on the (y + 1)th line after that one

    Dessin() = default;
    Dessin(int width, int height, u8 colour = 0);

    Rectangle Cadre() const { return {0, 0, Largeur, Hauteur}; }
    u8& operator()(int x, int y) { return Pixels.at(y * Largeur + x); }

    // 0 outside the picture.
    u8 Lire(int x, int y) const;
    void Remplir(Rectangle area, u8 colour);

    // Copies the pixels of another picture that are not of the skipped colour.
    void Poser(const Dessin& other, Point corner, u8 skipped = 0);

    // Paints in one colour wherever the shape's pixels are not 0.
    void Tamponner(const Dessin& shape, Point corner, u8 colour);
};

void Ajouter(Octets& output, const Octets& bytes);

// Appends one bit a pixel, the leftmost in the top bit, a row being row_bytes little-endian bytes.
void Ajouter_en_bits(Octets& output, const Dessin& picture, int row_bytes);
