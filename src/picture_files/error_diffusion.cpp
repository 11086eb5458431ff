#include "picture_files/error_diffusion.hpp"

#include <algorithm>

namespace {

u8 Valeur_modifiee(int value, int change)
{
    return static_cast<u8>(std::clamp(value + change, 0, 255));
}

// The shares of an error that go to the right, below to the left, and below. What remains goes
// below to the right.
int Part_de_droite(int error)
{
    return 7 * error / 16;
}

int Part_de_gauche(int error)
{
    return 3 * error / 16;
}

int Part_du_dessous(int error)
{
    return error / 4;
}

// Converts one row and leaves its errors, one for each component.
void Convertir_ligne(u8* indexed, const std::vector<u8>& row, const Fiche_palette& palette,
                     const Table_conversion& table, i16* errors)
{
    Triplet error{};
    for (std::size_t offset = 0; offset < row.size(); offset += NB_AXES) {
        const auto component = [&](int axis) {
            return Valeur_modifiee(row[offset + axis], Part_de_droite(error[axis]));
        };
        const Triplet wanted = {component(AXE_ROUGE), component(AXE_VERT), component(AXE_BLEU)};
        const u8 index = table[table.Cellule_de(wanted)];
        const auto [red, green, blue] = palette[index];
        error = {wanted[AXE_ROUGE] - red, wanted[AXE_VERT] - green, wanted[AXE_BLEU] - blue};
        for (int axis = 0; axis < NB_AXES; ++axis)
            errors[offset + axis] = static_cast<i16>(error[axis]);
        *indexed++ = index;
    }
}

// Each component takes its shares from the three pixels above it. Their order counts, since every
// addition is clamped.
void Recevoir_erreurs(std::vector<u8>& row, const u8* source, const i16* errors)
{
    for (u8& component : row) {
        const int left = errors[-NB_AXES];
        const int remainder =
            left - Part_de_droite(left) - Part_de_gauche(left) - Part_du_dessous(left);
        u8 value = Valeur_modifiee(*source++, remainder);
        value = Valeur_modifiee(value, Part_du_dessous(errors[0]));
        component = Valeur_modifiee(value, Part_de_gauche(errors[NB_AXES]));
        ++errors;
    }
}

} // namespace

void Convert_bitmap_24B_to_256_Floyd_Steinberg(u8* indexed, const u8* rgb, int width, int height,
                                               const Fiche_palette& palette,
                                               const Table_conversion& table)
{
    std::vector<u8> row(std::size_t{NB_AXES} * width);
    // A pixel without error at either end spares the edges a case of their own.
    std::vector<i16> padded_errors(NB_AXES + row.size() + NB_AXES);
    i16* errors = &padded_errors[NB_AXES];
    for (int y = 0; y < height; ++y, rgb += row.size(), indexed += width) {
        Recevoir_erreurs(row, rgb, errors);
        Convertir_ligne(indexed, row, palette, table, errors);
    }
}
