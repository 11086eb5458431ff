// The space of 24-bit colours, cut into cells of reduced precision.
#pragma once

#include "common/types.hpp"

#include <vector>

enum : int { AXE_ROUGE, AXE_VERT, AXE_BLEU, NB_AXES };

// One number for each axis: a colour's components, a cell's coordinates or a cube's bits.
using Triplet = std::array<int, NB_AXES>;

// The cells between two corners, both included.
struct Boite {
    Triplet Min{};
    Triplet Max{};
};

template <typename Visitor>
void Pour_chaque_cellule(const Boite& box, Visitor visit)
{
    for (int red = box.Min[AXE_ROUGE]; red <= box.Max[AXE_ROUGE]; ++red)
        for (int green = box.Min[AXE_VERT]; green <= box.Max[AXE_VERT]; ++green)
            for (int blue = box.Min[AXE_BLEU]; blue <= box.Max[AXE_BLEU]; ++blue)
                visit(Triplet{red, green, blue});
}

// One value for each cell, 0 at first.
template <typename Value>
class Cube_de_couleurs {
public:
    explicit Cube_de_couleurs(Triplet bits)
        : bits(bits), cells(std::size_t{1} << (bits[AXE_ROUGE] + bits[AXE_VERT] + bits[AXE_BLEU]))
    {
    }

    // The low bits of a component that its coordinate leaves out.
    int Bits_perdus(int axis) const { return 8 - bits[axis]; }

    Triplet Cellule_de(Triplet colour) const
    {
        return {colour[AXE_ROUGE] >> Bits_perdus(AXE_ROUGE),
                colour[AXE_VERT] >> Bits_perdus(AXE_VERT),
                colour[AXE_BLEU] >> Bits_perdus(AXE_BLEU)};
    }

    Boite Entier() const { return {{}, Cellule_de({255, 255, 255})}; }

    Value& operator[](Triplet cell) { return cells[Indice(cell)]; }
    Value operator[](Triplet cell) const { return cells[Indice(cell)]; }

private:
    std::size_t Indice(Triplet cell) const
    {
        return cell[AXE_ROUGE] << (bits[AXE_VERT] + bits[AXE_BLEU]) |
               cell[AXE_VERT] << bits[AXE_BLEU] | cell[AXE_BLEU];
    }

    Triplet bits;
    std::vector<Value> cells;
};

using Table_occurences = Cube_de_couleurs<i32>; // the pixels that fall in each cell
// The components of those pixels, added up axis by axis. Wide, since one cell may hold every pixel
// of a large picture.
using Table_sommes = Cube_de_couleurs<std::array<i64, NB_AXES>>;
using Table_conversion = Cube_de_couleurs<u8>; // the palette entry that stands for each cell
