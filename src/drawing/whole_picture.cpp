/*
 * Fills, recolours, counts, shifts and resizes whole pages, mostly as one run of width times
 * height pixels with the rows end to end. Scrolling and resizing read the earlier picture from
 * Ecran_backup and write Principal_Ecran, so the backup must hold that picture when they copy.
 * Remapping passes the pixels through a table with one entry for each colour.
 */
#include "drawing/whole_picture.hpp"

#include "common/numbers.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/nearest_colour.hpp"
#include "drawing/pages.hpp"

#include <algorithm>

namespace {

std::size_t Taille_image_courante()
{
    return Nombre_de_pixels(Principal_Largeur_image, Principal_Hauteur_image);
}

} // namespace

void Effacer_image_courante(u8 colour)
{
    std::fill_n(Principal_Ecran, Taille_image_courante(), colour);
}

void Effacer_image_courante_Stencil(u8 colour, const Table_de_couleurs& stencil)
{
    // A zero entry lets the pixel be overwritten; any other value spares it.
    std::replace_if(
        Principal_Ecran, Principal_Ecran + Taille_image_courante(),
        [&](u8 pixel) { return stencil[pixel] == 0; }, colour);
}

void Remplacer_une_couleur(u8 old_colour, u8 new_colour)
{
    std::replace(Principal_Ecran, Principal_Ecran + Taille_image_courante(), old_colour,
                 new_colour);
}

void Scroll_picture(Point offset)
{
    const int width = Principal_Largeur_image;
    const Source_de_pixels before = {Ecran_backup, width};
    const Cible_de_pixels after = {Principal_Ecran, width};
    for (int y = 0; y < Principal_Hauteur_image; ++y) {
        const u8* row = before.Ligne(Modulo(y - offset.Y, Principal_Hauteur_image));
        // The row restarts at the pixel that must land in column 0. With width 10 and offset 3
        // that is pixel 7, so pixel 0 lands in column 3.
        std::rotate_copy(row, row + Modulo(-offset.X, width), row + width, after.Ligne(y));
    }
}

void Remapper_image_courante(const Table_de_couleurs& table)
{
    Remap_general_LOWLEVEL(table, {Principal_Ecran, Principal_Largeur_image},
                           Principal_Largeur_image, Principal_Hauteur_image);
}

int Palette_Compter_nb_couleurs_utilisees(Histogramme& counts)
{
    counts = Compter_les_couleurs(Principal_Ecran, Taille_image_courante());
    // An entry still at zero is a colour that no pixel has.
    return NB_COULEURS - static_cast<int>(std::count(counts.begin(), counts.end(), 0));
}

Table_de_couleurs Table_du_brouillon_vers_principal()
{
    Table_de_couleurs table{};
    std::transform(Brouillon_Palette.begin(), Brouillon_Palette.end(), table.begin(),
                   Meilleure_couleur);
    return table;
}

// Two spare colours may share a nearest main colour, and their pixels can then no longer be told
// apart.
void Remap_picture()
{
    Remap_general_LOWLEVEL(Table_du_brouillon_vers_principal(),
                           {Brouillon_Ecran, Brouillon_Largeur_image}, Brouillon_Largeur_image,
                           Brouillon_Hauteur_image);
}

void Redimentionner_image(int width, int height)
{
    // Taken before the new page replaces these dimensions; the old rows in the backup can only be
    // found by the old width.
    const int old_width = Principal_Largeur_image;
    const int old_height = Principal_Hauteur_image;
    if (!Backup_avec_nouvelles_dimensions(true, width, height)) {
        Message_Memoire_insuffisante();
        return;
    }
    // The smaller of each pair keeps the copy inside both pages: from 320x200 to 200x300, it
    // covers 200x200.
    Copier_une_partie_d_image_dans_une_autre({Ecran_backup, old_width}, {Principal_Ecran, width},
                                             Min(old_width, width), Min(old_height, height));
}
