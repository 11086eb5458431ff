/*
 * Fills in the selector window from Chargement_en_cours, the record that the sinks leave behind,
 * or from the palette alone. The sizes and the comment have a constant width, so that a shorter
 * text covers a longer one from the file shown before. The cursor stays hidden until each drawing
 * function returns.
 */
#include "picture_files/preview.hpp"

#include "common/numbers.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/palette_output.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/state/file_selector.hpp"
#include "core/ui/colour_choice.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_drawing.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/sinks.hpp"

namespace {

constexpr int COTE_MAX_AFFICHABLE = 9999;
constexpr i64 KILO = 1024;

std::string Dimensions(int width, int height)
{
    // Nine characters either way: two sides of up to four digits around the x, or the message when
    // a side needs a fifth digit.
    if (Max(width, height) > COTE_MAX_AFFICHABLE)
        return "VERY BIG!";
    return Num2str(width, 4) + 'x' + Num2str(height, 4);
}

std::string Taille_de_fichier(i64 bytes)
{
    // Bytes up to 1048575; from 1048576 on, whole kilobytes rounded down, so that 1572864 gives
    // 1536Kb.
    return bytes < KILO * KILO ? Num2str(bytes, 9) : Num2str(bytes / KILO, 7) + "Kb";
}

} // namespace

void Remapper_fileselect()
{
    const Curseur_masque hidden;
    Set_palette(Principal_Palette);
    Calculer_couleurs_menu_optimales(Principal_Palette);
    Remapper_ecran_apres_changement_couleurs_menu();
}

void Dessiner_preview(int format, i64 file_size)
{
    const Chargement& load = Chargement_en_cours;
    const Fiche_format& row = Fiche_du_format(format);
    std::string comment = row.Format_Commentaire ? Principal_Commentaire : "";
    comment.resize(LONGUEUR_COMMENTAIRE, ' ');

    const Curseur_masque hidden;
    Print_dans_fenetre(ZONE_INFORMATIONS.X, 55, Dimensions(load.Largeur, load.Hauteur));
    Print_dans_fenetre(ZONE_INFORMATIONS.X, 63, Taille_de_fichier(file_size));
    if (format != Principal_Format)
        Print_dans_fenetre(274, 72, row.Format_Extension);
    Print_dans_fenetre(46, 188, comment);
    const Rectangle box = Fenetre_vers_ecran(ZONE_DE_PREVIEW);
    Restaure_fond(load.Pixels, {box.X, box.Y, load.Taille_preview.X, load.Taille_preview.Y});
}

void Dessiner_preview_palette()
{
    const Curseur_masque hidden;
    // Sixteen columns of sixteen, filled downwards: colour 35 is in column 2, row 3, at 200, 118.
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        Remplir_dans_fenetre({186 + colour / 16 * 7, 103 + colour % 16 * 5, 5, 5}, colour);
    Actualiser_fenetre(ZONE_DE_PREVIEW);
}
