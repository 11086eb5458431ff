/*
 * Composes the visible help lines in a black pixel buffer, glyph by glyph, then copies it to the
 * window in one go, with the cursor hidden only for that copy. A line's first character chooses
 * its font and how many glyphs a letter takes.
 */
#include "commands/help/help_page.hpp"

#include "commands/help/help_font.hpp"
#include "common/numbers.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/window_drawing.hpp"

#include <vector>

namespace {

constexpr int LARGEUR_PAGE = GLYPHES_PAR_LIGNE_D_AIDE * LARGEUR_GLYPHE_AIDE;
constexpr int HAUTEUR_PAGE = LIGNES_D_AIDE_VISIBLES * COTE_GLYPHE;
constexpr Rectangle ZONE_PAGE = {13, 19, LARGEUR_PAGE, HAUTEUR_PAGE};

void Poser_glyphe(Cible_de_pixels cell, int glyph)
{
    // The font stores a glyph column by column: pixel (2, 3) is at 2 * COTE_GLYPHE + 3.
    for (int x = 0; x < LARGEUR_GLYPHE_AIDE; ++x)
        for (int y = 0; y < COTE_GLYPHE; ++y)
            cell.Ligne(y)[x] = Fonte_help[glyph][x * COTE_GLYPHE + y];
}

// The build has checked that the line fits.
void Poser_ligne(Cible_de_pixels row, const Fiche_section_aide& section, int index)
{
    const auto type = static_cast<Type_de_ligne_d_aide>(section.Lignes[index][0]);
    const bool lower_half = type == LIGNE_BAS_DU_TITRE;
    // A lower half has no text and borrows that of the line above, even when that line has
    // scrolled out of view. The + 1 skips the type.
    const std::string_view text = section.Lignes[lower_half ? index - 1 : index] + 1;
    const int parts = type == LIGNE_TITRE || lower_half ? GLYPHES_PAR_LETTRE_DE_TITRE : 1;

    int x = 0;
    for (const char character : text)
        for (int part = 0; part < parts; ++part, x += LARGEUR_GLYPHE_AIDE)
            Poser_glyphe(row.Depuis({x, 0}), Glyphe_d_aide(type, character) + part);
}

} // namespace

void Afficher_aide(const Fiche_section_aide& section, int first_line)
{
    std::vector<u8> pixels(Nombre_de_pixels(LARGEUR_PAGE, HAUTEUR_PAGE), CM_Noir);
    const Cible_de_pixels page = {pixels.data(), LARGEUR_PAGE};
    const int rows = Min(section.Nombre_de_lignes - first_line, LIGNES_D_AIDE_VISIBLES);
    for (int row = 0; row < rows; ++row)
        Poser_ligne(page.Depuis({0, row * COTE_GLYPHE}), section, first_line + row);

    const Curseur_masque hidden;
    Afficher_image_dans_fenetre(ZONE_PAGE, pixels.data());
}
