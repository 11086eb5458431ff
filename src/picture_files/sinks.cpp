/*
 * Takes the pixels of a file being read to the place that Pixel_de_chargement selects.
 * Initialiser_preview comes first: it checks the size, makes room and records the size in
 * Chargement_en_cours, against which positions are then tested. Indexed pixels arrive singly, as
 * rows, or through Flux_de_pixels, which cuts runs into rows; 24-bit ones go through
 * Pixel_Chargement_24b, which is chosen while the room is made.
 */
#include "picture_files/sinks.hpp"

#include "common/numbers.hpp"
#include "core/state/config.hpp"
#include "core/ui/window.hpp"
#include "drawing/pages.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/preview.hpp"

#include <algorithm>

namespace {

// Comes before every use of Rang here, so that no index leaves the page or a buffer. While the
// recorded size is still 0, it refuses every position.
bool Est_attendu(int x, int y)
{
    return Rectangle{0, 0, Chargement_en_cours.Largeur, Chargement_en_cours.Hauteur}.Contient(
        {x, y});
}

std::size_t Rang(int x, int y)
{
    return Nombre_de_pixels(Chargement_en_cours.Largeur, y) + x;
}

void Pixel_Chargement_dans_buffer_24b(int x, int y, Fiche_couleur colour)
{
    if (!Est_attendu(x, y))
        return;
    u8* bytes = &Chargement_en_cours.Buffer_image_24b[Rang(x, y) * OCTETS_PAR_COULEUR];
    bytes[0] = colour.Rouge;
    bytes[1] = colour.Vert;
    bytes[2] = colour.Bleu;
}

// A preview is not worth a reduction: it has 3 bits of red, 3 of green and 2 of blue.
void Pixel_Chargement_dans_preview_24b(int x, int y, Fiche_couleur colour)
{
    // For example 255, 128, 64 becomes 224 | 16 | 1, which is entry 241.
    Pixel_Chargement_dans_preview(x, y,
                                  (colour.Rouge & 0xE0) | colour.Vert >> 5 << 2 | colour.Bleu >> 6);
}

// Unpacks each entry number into the colour that the 24-bit preview packed in it, on a quarter of
// the 8-bit scale: entry 241 gives 56, 32, 16.
void Palette_fake_24b(Fiche_palette& palette)
{
    for (int entry = 0; entry < NB_COULEURS; ++entry)
        palette[entry] = {static_cast<u8>((entry >> 5) * 8), static_cast<u8>((entry >> 2 & 7) * 8),
                          static_cast<u8>((entry & 3) * 16)};
}

bool Initialiser_preview_24b(int width, int height)
{
    // Against the page, only the size of a 24-bit picture is compared; its pixels are dropped.
    if (Pixel_de_chargement == Pixel_Chargement_contre_la_page) {
        Pixel_Chargement_24b = [](int, int, Fiche_couleur) {};
        return true;
    }
    if (Pixel_de_chargement == Pixel_Chargement_dans_preview) {
        Pixel_Chargement_24b = Pixel_Chargement_dans_preview_24b;
        Palette_fake_24b(Principal_Palette);
        return true;
    }
    // For a page or a brush the full colours wait here for their reduction. The product needs 64
    // bits: 32767 x 32767 x 3 is 3221028867, more than an int holds.
    Pixel_Chargement_24b = Pixel_Chargement_dans_buffer_24b;
    Chargement_en_cours.Buffer_image_24b =
        Emprunter_memoire_de_page(i64{width} * height * OCTETS_PAR_COULEUR);
    return !Chargement_en_cours.Buffer_image_24b.empty();
}

void Preparer_la_vignette(int width, int height)
{
    const Rectangle box = Fenetre_vers_ecran(ZONE_DE_PREVIEW);
    // Steps are rounded up, so that the reduced picture never exceeds the box. In a box of 122 x
    // 82, a picture of 640 x 200 has steps 6 and 3; keeping its proportions takes 6 both ways and
    // gives 107 x 34.
    Point step = {Round_div_max(width, box.Largeur), Round_div_max(height, box.Hauteur)};
    if (!Config.Maximiser_preview)
        step.X = step.Y = Max(step.X, step.Y);
    const Point size = {Round_div_max(width, step.X), Round_div_max(height, step.Y)};
    Chargement_en_cours.Preview_Facteur = step;
    Chargement_en_cours.Taille_preview = size;
    Chargement_en_cours.Pixels.resize(Nombre_de_pixels(size.X, size.Y));
}

bool Preparer_la_destination(int width, int height)
{
    if (Pixel_de_chargement == Pixel_Chargement_contre_la_page)
        return true;
    if (Pixel_de_chargement == Pixel_Chargement_dans_ecran_courant)
        return Backup_avec_nouvelles_dimensions(false, width, height);
    if (Pixel_de_chargement == Pixel_Chargement_dans_brosse)
        Chargement_en_cours.Pixels = Emprunter_memoire_de_page(i64{width} * height);
    else
        Preparer_la_vignette(width, height);
    // An empty buffer means that the memory could not be had, since both sides are at least 1.
    return !Chargement_en_cours.Pixels.empty();
}

// Whether the reader goes on to its pixels when it runs against the page.
bool Compare_a_la_page(int width, int height)
{
    Chargement& load = Chargement_en_cours;
    // A different size settles the comparison. The reader is stopped by the same false as after a
    // failure, but Memoire_insuffisante stays unset.
    if (width != Principal_Largeur_image || height != Principal_Hauteur_image) {
        load.Pixels_differents = true;
        return false;
    }
    return !load.Couleurs_seules || load.Pixels_selon_la_palette;
}

} // namespace

void Pixel_Chargement_dans_ecran_courant(int x, int y, u8 colour)
{
    if (Est_attendu(x, y))
        Principal_Ecran[Rang(x, y)] = colour;
}

void Pixel_Chargement_dans_brosse(int x, int y, u8 colour)
{
    if (Est_attendu(x, y))
        Chargement_en_cours.Pixels[Rang(x, y)] = colour;
}

void Pixel_Chargement_dans_preview(int x, int y, u8 colour)
{
    Chargement& load = Chargement_en_cours;
    const Point step = load.Preview_Facteur;
    // Keeps the first pixel of each step and averages nothing. With steps of 3 and a reduced width
    // of 107, the pixel at 6, 3 lands at 1 * 107 + 2 = 109.
    if (Est_attendu(x, y) && y % step.Y == 0 && x % step.X == 0)
        load.Pixels[y / step.Y * load.Taille_preview.X + x / step.X] = colour;
}

void Pixel_Chargement_contre_la_page(int x, int y, u8 colour)
{
    if (Est_attendu(x, y) && Principal_Ecran[Rang(x, y)] != colour)
        Chargement_en_cours.Pixels_differents = true;
}

bool Initialiser_preview(i64 width, i64 height, Profondeur depth)
{
    // The sides are checked as 64-bit values, before they are narrowed to int for the comparison
    // and the buffers.
    if (width < 1 || height < 1 || width > COTE_MAX_IMAGE || height > COTE_MAX_IMAGE ||
        (Pixel_de_chargement == Pixel_Chargement_contre_la_page &&
         !Compare_a_la_page(width, height)))
        return false;
    const Point size = {static_cast<int>(width), static_cast<int>(height)};
    // The page comes last: once it is made, the load can no longer be without effect.
    if ((depth == FORMAT_24B && !Initialiser_preview_24b(size.X, size.Y)) ||
        !Preparer_la_destination(size.X, size.Y)) {
        Chargement_en_cours.Memoire_insuffisante = true;
        return false;
    }
    // Recorded only on success: after a refusal the sinks still see the old size, 0 in a fresh
    // record.
    Chargement_en_cours.Largeur = size.X;
    Chargement_en_cours.Hauteur = size.Y;
    return true;
}

void Ligne_de_chargement(int y, std::span<const u8> pixels)
{
    Chargement& load = Chargement_en_cours;
    if (!Est_attendu(0, y))
        return;
    // A longer row is cut at the picture's edge; a shorter one leaves the rest of its line
    // untouched.
    const int width = Min(static_cast<int>(pixels.size()), load.Largeur);
    if (Pixel_de_chargement == Pixel_Chargement_contre_la_page) {
        if (!std::equal(pixels.begin(), pixels.begin() + width, Principal_Ecran + Rang(0, y)))
            load.Pixels_differents = true;
    } else if (Pixel_de_chargement != Pixel_Chargement_dans_preview) {
        const bool brush = Pixel_de_chargement == Pixel_Chargement_dans_brosse;
        std::copy_n(pixels.begin(), width,
                    (brush ? load.Pixels.data() : Principal_Ecran) + Rang(0, y));
    } else if (y % load.Preview_Facteur.Y == 0) {
        for (int x = 0; x < width; x += load.Preview_Facteur.X)
            Pixel_Chargement_dans_preview(x, y, pixels[x]);
    }
}

void Flux_de_pixels::Repeter(u8 colour, std::size_t count)
{
    // With rows of 10, a run of 15 that starts at column 7 is split into 3, 10 and 2. What is left
    // of a run after the last row is dropped.
    while (count > 0 && !Complet()) {
        const std::size_t in_this_row = std::min(count, row.size() - x);
        std::fill_n(&row[x], in_this_row, colour);
        count -= in_this_row;
        x += in_this_row;
        if (x == row.size())
            Finir_la_ligne();
    }
}

void Flux_de_pixels::Finir_la_ligne()
{
    Ligne_de_chargement(y++, row);
    // The old pixels stay in the row but are not sent again: the destructor sends only the first x
    // of them.
    x = 0;
}
