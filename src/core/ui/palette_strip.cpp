/*
 * Draws a scrolling window of 64 colours in the toolbar and maps the mouse back to them.
 * Couleur_debut_palette is the first colour shown, and Case_de turns a colour into its cell for
 * both drawing and hit testing. Choisir_forecolor ties the steps together: it unmarks the old
 * cell, changes Fore_color, scrolls if needed, then redraws the sample and the mark.
 */
#include "core/ui/palette_strip.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/surface.hpp"
#include "core/state/graphics.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/screen.hpp"
#include "core/ui/toolbar_units.hpp"

namespace {

constexpr int HAUTEUR_CASE = 4;
constexpr int HAUTEUR_DU_FOND = 35;
constexpr Rectangle ECHANTILLON_BACK = {237, 1, 16, 7};
constexpr Rectangle ECHANTILLON_FORE = {241, 2, 8, 5};

bool Est_affichee(int colour)
{
    return colour >= Couleur_debut_palette && colour < Couleur_debut_palette + NB_COULEURS_DU_MENU;
}

// In toolbar units, without the gap.
Rectangle Case_de(int colour)
{
    // With a first colour of 16, colour 35 is cell 19: column 2, row 3.
    const int cell = colour - Couleur_debut_palette;
    const int gap = Config.Couleurs_separees ? 1 : 0;
    return {COIN_PALETTE_DU_MENU.X + cell / LIGNES_PALETTE_DU_MENU * Menu_Taille_couleur,
            COIN_PALETTE_DU_MENU.Y + cell % LIGNES_PALETTE_DU_MENU * HAUTEUR_CASE,
            Menu_Taille_couleur - gap, HAUTEUR_CASE - gap};
}

Rectangle Fond_de_la_palette()
{
    const int left = LARGEUR_MENU * Menu_Facteur_X;
    return {left, Menu_Ordonnee, Largeur_ecran - left, HAUTEUR_DU_FOND * Menu_Facteur_Y};
}

void Tracer_pointilles(Rectangle units)
{
    for (int y = units.Y; y < units.Fin_Y(); ++y)
        for (int x = units.X; x < units.Fin_X(); ++x)
            if (!Elargi(units, -1).Contient({x, y}))
                Pixel_dans_menu(x, y, (x + y) % 2 != 0 ? CM_Blanc : CM_Noir);
}

} // namespace

void Afficher_palette_du_menu()
{
    if (!Menu_visible)
        return;
    const Curseur_masque hidden;
    Block(Fond_de_la_palette(), CM_Noir);
    for (int colour = Couleur_debut_palette; Est_affichee(colour); ++colour)
        Block(Menu_vers_ecran(Case_de(colour)), colour);
    Encadrer_couleur_menu(CM_Blanc);
    UpdateRect(Fond_de_la_palette());
}

void Afficher_palette_du_menu_en_evitant_la_fenetre(const Table_de_couleurs& table,
                                                    Rectangle window)
{
    for (int colour = Couleur_debut_palette; Est_affichee(colour); ++colour) {
        // An entry that maps to itself keeps its colour, so its cell needs no redrawing.
        if (table[colour] == colour)
            continue;
        const Rectangle cell = Menu_vers_ecran(Case_de(colour));
        // The window may cover part of a cell, so the test is made for each pixel.
        for (int y = cell.Y; y < cell.Fin_Y(); ++y)
            for (int x = cell.X; x < cell.Fin_X(); ++x)
                if (!window.Contient({x, y}))
                    Pixel(x, y, colour);
    }
    UpdateRect(Fond_de_la_palette());
}

void Afficher_foreback()
{
    if (!Menu_visible)
        return;
    const Curseur_masque hidden;
    Block(Menu_vers_ecran(ECHANTILLON_BACK), Back_color);
    // This sample lies inside the other one, so it must be drawn second, and the single update
    // below covers both.
    Block(Menu_vers_ecran(ECHANTILLON_FORE), Fore_color);
    UpdateRect(Menu_vers_ecran(ECHANTILLON_BACK));
}

void Encadrer_couleur_menu(u8 colour)
{
    if (!Menu_visible || !Est_affichee(Fore_color))
        return;
    const Curseur_masque hidden;
    const Rectangle cell = Case_de(Fore_color);
    // With separated colours the mark is a ring in the gap around the cell: the larger block goes
    // first and the cell is painted back over its middle. Without a gap the mark is dotted on the
    // cell's own border, and repainting the plain cell is what removes it.
    if (Config.Couleurs_separees)
        Block(Menu_vers_ecran(Elargi(cell, 1)), colour);
    Block(Menu_vers_ecran(cell), Fore_color);
    if (!Config.Couleurs_separees && colour != CM_Noir)
        Tracer_pointilles(cell);
    UpdateRect(Menu_vers_ecran(Elargi(cell, 1)));
}

void Recadrer_palette()
{
    if (Est_affichee(Fore_color))
        return;
    // Whole columns of 8 are scrolled, so each colour keeps its row: from a start of 0, Fore_color
    // 70 leads to a start of 8, showing 8 to 71.
    const int step = Fore_color < Couleur_debut_palette ? -1 : 1;
    while (!Est_affichee(Fore_color))
        Couleur_debut_palette += step * LIGNES_PALETTE_DU_MENU;
    Afficher_palette_du_menu();
}

void Choisir_forecolor(u8 colour)
{
    const Curseur_masque hidden;
    // Must come before the assignment, because it finds the cell through Fore_color; afterwards
    // the old cell would keep its mark.
    Encadrer_couleur_menu(CM_Noir);
    Fore_color = colour;
    Recadrer_palette();
    Afficher_foreback();
    Encadrer_couleur_menu(CM_Blanc);
}

void Choisir_backcolor(u8 colour)
{
    const Curseur_masque hidden;
    Back_color = colour;
    Afficher_foreback();
}

std::optional<u8> Couleur_du_menu_sous_souris()
{
    const Point offset = Souris_dans_menu() - COIN_PALETTE_DU_MENU;
    const int colour = Couleur_debut_palette +
                       offset.X / Menu_Taille_couleur * LIGNES_PALETTE_DU_MENU +
                       offset.Y / HAUTEUR_CASE;
    // The divisions also give a colour for a point in a gap; the cell's rectangle, which leaves
    // the gap out, rejects it.
    if (!Case_de(colour).Contient(Souris_dans_menu()))
        return std::nullopt;
    return colour;
}
