/*
 * Converts positions in units of the top window into screen rectangles with Fenetre_vers_ecran,
 * and draws there. Pixels, lines and frames all come down to Remplir_dans_fenetre, which hands the
 * converted rectangle to Block. Bitmaps and paintbrushes pass a colour function to Afficher_motif,
 * which draws unit by unit and flushes once at the end. Texts convert only their corner and leave
 * the rest to the text functions. A window must be open, since the top window is the reference for
 * each conversion.
 */
#include "core/ui/window_drawing.hpp"

#include "core/screen/drivers.hpp"
#include "core/screen/surface.hpp"
#include "core/state/paintbrush_presets.hpp"
#include "core/ui/text.hpp"
#include "core/ui/window.hpp"

#include <string>

namespace {

Point Sur_l_ecran(int x, int y)
{
    // The size is zero because only the corner of the converted rectangle is used.
    return Fenetre_vers_ecran({x, y, 0, 0}).Coin();
}

// `colour_at` gets the column and row inside the area, counted from 0, not window positions.
template <typename Colours>
void Afficher_motif(Rectangle area, Colours colour_at)
{
    for (int y = 0; y < area.Hauteur; ++y)
        for (int x = 0; x < area.Largeur; ++x)
            Pixel_dans_fenetre(area.X + x, area.Y + y, colour_at(x, y));
    Actualiser_fenetre(area);
}

} // namespace

void Pixel_dans_fenetre(int x, int y, u8 colour)
{
    Remplir_dans_fenetre({x, y, 1, 1}, colour);
}

void Remplir_dans_fenetre(Rectangle area, u8 colour)
{
    Block(Fenetre_vers_ecran(area), colour);
}

void Fenetre_Afficher_cadre_general(Rectangle area, Couleurs_de_cadre colours)
{
    // Fin_X and Fin_Y lie one past the end: an area at X = 10 that is 5 wide has its last column
    // at 14.
    const int right = area.Fin_X() - 1;
    const int bottom = area.Fin_Y() - 1;
    Remplir_dans_fenetre({area.X, area.Y, area.Largeur, 1}, colours.Haut_gauche);
    Remplir_dans_fenetre({area.X, area.Y, 1, area.Hauteur}, colours.Haut_gauche);
    Remplir_dans_fenetre({area.X, bottom, area.Largeur, 1}, colours.Bas_droite);
    Remplir_dans_fenetre({right, area.Y, 1, area.Hauteur}, colours.Bas_droite);
    // The corners come last because the edges above overlap there and have already painted them.
    Pixel_dans_fenetre(area.X, area.Y, colours.Coin_haut_gauche);
    Pixel_dans_fenetre(right, bottom, colours.Coin_bas_droite);
    Pixel_dans_fenetre(right, area.Y, colours.Coins);
    Pixel_dans_fenetre(area.X, bottom, colours.Coins);
}

void Fenetre_Afficher_cadre_mono(Rectangle area, u8 colour)
{
    Fenetre_Afficher_cadre_general(area, {colour, colour, colour, colour, colour});
}

void Fenetre_Afficher_cadre_creux(Rectangle area)
{
    // The values follow the field order of Couleurs_de_cadre: top and left edges, bottom and right
    // edges, the two mixed corners, then the top left and bottom right corners.
    Fenetre_Afficher_cadre_general(area, {CM_Fonce, CM_Blanc, CM_Clair, CM_Fonce, CM_Blanc});
}

void Fenetre_Afficher_cadre_bombe(Rectangle area)
{
    Fenetre_Afficher_cadre_general(area, {CM_Blanc, CM_Fonce, CM_Clair, CM_Blanc, CM_Fonce});
}

void Fenetre_Afficher_cadre(Rectangle area)
{
    Fenetre_Afficher_cadre_creux(area);
    Fenetre_Afficher_cadre_bombe(Elargi(area, -1));
}

int Largeur_du_texte(std::string_view text)
{
    return static_cast<int>(text.size()) * COTE_GLYPHE;
}

void Print_dans_fenetre(int x, int y, std::string_view text, u8 ink, u8 paper)
{
    Print_general(Sur_l_ecran(x, y), text, ink, paper);
}

void Ecrire_les_libelles(std::initializer_list<Libelle> labels)
{
    for (const Libelle& label : labels)
        Print_dans_fenetre(label.X, label.Y, label.Texte, CM_Fonce);
}

void Print_dans_fenetre_limite(int x, int y, std::string_view text, int limit, u8 ink, u8 paper)
{
    // With a limit of 8, a text of 10 characters shows its first 7 and the mark, while one of
    // exactly 8 stays whole. A text that is not empty needs a limit of at least 1, as the mark
    // replaces the last character kept.
    std::string shown(text.substr(0, limit));
    if (std::ssize(text) > limit)
        shown.back() = GLYPHE_SUITE_A_DROITE;
    Print_dans_fenetre(x, y, shown, ink, paper);
}

void Print_char_dans_fenetre(int x, int y, char character, u8 ink, u8 paper)
{
    Tracer_texte(Sur_l_ecran(x, y), {&character, 1}, ink, paper);
}

void Afficher_image_dans_fenetre(Rectangle area, const u8* pixels)
{
    // Rows follow each other without padding, so `pixels` must hold Largeur x Hauteur bytes.
    Afficher_motif(area, [=](int x, int y) { return pixels[y * area.Largeur + x]; });
}

void Afficher_pinceau_dans_fenetre(int x, int y, int preset)
{
    const Fiche_pinceau_predefini& paintbrush = Pinceau_predefini[preset];
    // The paintbrush's own offset point is put on the centre of the cell. At x = 100, with an
    // offset of 2 and a width of 5, the centre is 108 and the columns run from 106 to 110.
    const Point centre = {x + COTE_SPRITE_PINCEAU / 2, y + COTE_SPRITE_PINCEAU / 2};
    const Point corner = centre - Point{paintbrush.Pinceau_predefini_Decalage_X(),
                                        paintbrush.Pinceau_predefini_Decalage_Y()};
    Afficher_motif({corner.X, corner.Y, paintbrush.Pinceau_predefini_Largeur,
                    paintbrush.Pinceau_predefini_Hauteur},
                   [=](int column, int row) {
                       // Sprite rows are COTE_SPRITE_PINCEAU apart even when the paintbrush is
                       // narrower.
                       const bool set =
                           SPRITE_PINCEAU[preset][row * COTE_SPRITE_PINCEAU + column] != 0;
                       return set ? CM_Noir : CM_Clair;
                   });
}

void Fenetre_Afficher_sprite_drive(int x, int y, int icon)
{
    Afficher_image_dans_fenetre({x, y, COTE_SPRITE_DRIVE, COTE_SPRITE_DRIVE},
                                SPRITE_DRIVE[icon].data());
}

void Dessiner_zigouigoui(int x, int y, u8 colour, int direction)
{
    constexpr int height = 11;
    // The columns are 11, 9, 5 and 1 units high, each centred on y + 5. The tallest stands at x
    // and the tip 5 units further in `direction`; the columns at distances 2 and 4 are left
    // undrawn.
    for (const int depth : {0, 1, 3, 5})
        Remplir_dans_fenetre({x + depth * direction, y + depth, 1, height - 2 * depth}, colour);
}

void Bloc_degrade_dans_fenetre(int x, int y, int first, int last)
{
    const Rectangle bar = Fenetre_vers_ecran({x, y, 16, 64});
    // Works on screen rows, not units, so a taller bar gets finer steps. The + 1 gives the last
    // colour a full share: from 16 to 31 over 128 rows, each colour takes 8 rows, and row 127
    // gives 31.
    for (int row = 0; row < bar.Hauteur; ++row)
        Block({bar.X, bar.Y + row, bar.Largeur, 1}, first + (last - first + 1) * row / bar.Hauteur);
    UpdateRect(bar);
}
