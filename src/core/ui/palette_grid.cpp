/*
 * Builds, draws and tags a grid of all the colours in a window. Case_de_palette fixes the
 * geometry: drawing, tags and the mouse test derive their places from it, so they stay aligned.
 * New grids go to the front of the top window's list, where Derniere_palette finds the one to tag.
 */
#include "core/ui/palette_grid.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_drawing.hpp"

namespace {

constexpr int COULEURS_PAR_COLONNE = 16;
constexpr int PAS_DES_COLONNES = 10;
constexpr int COTE_CASE = 5;
constexpr int LARGEUR_TAG = 3;

// `opens_up` and `opens_down` join the arrow to the bar of a range.
void Dessiner_fleche(Rectangle tag, bool opens_up, bool opens_down)
{
    // The arrow points right, at its cell: a full column, a shorter one, then a single unit. An
    // open side lengthens the second column to the tag's edge, so that it meets the two-unit bar
    // of the next tag.
    const int top = opens_up ? 0 : 1;
    const int end = opens_down ? COTE_CASE : COTE_CASE - 1;
    Remplir_dans_fenetre({tag.X, tag.Y, 1, COTE_CASE}, CM_Noir);
    Remplir_dans_fenetre({tag.X + 1, tag.Y + top, 1, end - top}, CM_Noir);
    Pixel_dans_fenetre(tag.X + 2, tag.Y + 2, CM_Noir);
}

void Nettoyer_les_tags(const Fiche_bouton_palette& grid)
{
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        Remplir_dans_fenetre(Tag_de_palette(grid, colour), CM_Clair);
}

} // namespace

const Fiche_bouton_palette& Fenetre_Definir_bouton_palette(int x, int y)
{
    Au_sommet(Pile_Fenetre_Liste_boutons_palette).push_front({Nouveau_controle({x, y, 164, 86})});
    Fenetre_Dessiner_bouton_palette(Derniere_palette());
    return Derniere_palette();
}

void Fenetre_Dessiner_bouton_palette(const Fiche_bouton_palette& grid)
{
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        Remplir_dans_fenetre(Case_de_palette(grid, colour), colour);
    Fenetre_Afficher_cadre(grid.Zone());
}

Rectangle Case_de_palette(const Fiche_bouton_palette& grid, int colour)
{
    // Colour 35 is in column 2, row 3, so its cell starts at 26, 18 from the grid's corner and its
    // tag at 23, 18.
    return {grid.Pos_X + 6 + colour / COULEURS_PAR_COLONNE * PAS_DES_COLONNES,
            grid.Pos_Y + 3 + colour % COULEURS_PAR_COLONNE * COTE_CASE, COTE_CASE, COTE_CASE};
}

Rectangle Tag_de_palette(const Fiche_bouton_palette& grid, int colour)
{
    const Rectangle cell = Case_de_palette(grid, colour);
    return {cell.X - LARGEUR_TAG, cell.Y, LARGEUR_TAG, COTE_CASE};
}

const Fiche_bouton_palette& Derniere_palette()
{
    return Au_sommet(Pile_Fenetre_Liste_boutons_palette).front();
}

bool Souris_sur_une_case(const Fiche_bouton_palette& grid)
{
    const Rectangle cells =
        Englobant(Case_de_palette(grid, 0), Case_de_palette(grid, NB_COULEURS - 1));
    // Since cells starts at a cell's left edge, remainders 0 to 4 fall on a cell and 5 to 9 on the
    // gap and the next column's tags.
    return Fenetre_click_dans_zone(cells) &&
           (Souris_dans_fenetre().X - cells.X) % PAS_DES_COLONNES < COTE_CASE;
}

void Fenetre_Effacer_tags()
{
    const Curseur_masque hidden;
    Nettoyer_les_tags(Derniere_palette());
    Actualiser_fenetre(Derniere_palette().Zone());
}

void Tagger_intervalle_palette(int first, int last)
{
    const Fiche_bouton_palette& grid = Derniere_palette();
    const Curseur_masque hidden;
    Nettoyer_les_tags(grid);
    // When first equals last, the lone arrow is closed on both sides; when first is greater, the
    // old tags are cleared and none is drawn.
    for (int colour = first; colour <= last; ++colour) {
        const Rectangle tag = Tag_de_palette(grid, colour);
        if (colour == first || colour == last)
            Dessiner_fleche(tag, colour != first, colour != last);
        else
            Remplir_dans_fenetre({tag.X, tag.Y, 2, COTE_CASE}, CM_Noir);
    }
    Actualiser_fenetre(grid.Zone());
}
