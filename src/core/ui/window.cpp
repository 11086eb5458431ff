/*
 * Keeps a stack of windows over the main screen, with Fenetre as the number open. Ouvrir_fenetre
 * saves the pixels it will cover and draws the empty window, the caller adds the contents, and
 * Presenter_fenetre flushes it and shows the cursor. Fermer_fenetre puts the pixels back. The
 * first window to open sets aside the state of the toolbar and cursor, and the last to close
 * restores it.
 */
#include "core/ui/window.hpp"

#include "common/pixel_buffers.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/drivers.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/screen/surface.hpp"
#include "core/state/graphics.hpp"
#include "core/state/input.hpp"
#include "core/state/screen.hpp"
#include "core/state/windows.hpp"
#include "core/ui/control_lists.hpp"
#include "core/ui/input.hpp"
#include "core/ui/window_drawing.hpp"
#include "core/view/view_geometry.hpp"

#include <utility>

namespace {

// The screen pixels under each window, in rows as wide as the window.
Par_fenetre<std::vector<u8>> Fond_fenetre;
// The cursor shows inside a window however often the code around it has hidden it.
Par_fenetre<int> cursor_hidings_outside;

// Positions are stacked in screen pixels but sizes in window units, so only the sizes are scaled.
Rectangle Zone_du_niveau(int level)
{
    return {Pile_Fenetre_Pos_X[level], Pile_Fenetre_Pos_Y[level],
            Pile_Fenetre_Largeur[level] * Menu_Facteur_X,
            Pile_Fenetre_Hauteur[level] * Menu_Facteur_Y};
}

void Poser_fenetre(Point corner)
{
    Au_sommet(Pile_Fenetre_Pos_X) = corner.X;
    Au_sommet(Pile_Fenetre_Pos_Y) = corner.Y;
    // Zone_fenetre reads the position just stored, and the window must not be drawn there yet, or
    // it would become part of its own background.
    Au_sommet(Fond_fenetre) = Sauve_fond(Zone_fenetre());
}

void Dessiner_fenetre(int width, int height, std::string_view title)
{
    const Rectangle whole = {0, 0, width, height};
    Remplir_dans_fenetre(whole, CM_Clair);
    Fenetre_Afficher_cadre_mono(whole, CM_Noir);
    Fenetre_Afficher_cadre_bombe(Elargi(whole, -1));
    Remplir_dans_fenetre({8, HAUTEUR_BARRE_DE_TITRE - 1, width - 16, 1}, CM_Fonce);
    Remplir_dans_fenetre({8, HAUTEUR_BARRE_DE_TITRE, width - 16, 1}, CM_Blanc);
    Print_dans_fenetre((width - Largeur_du_texte(title)) / 2, 3, title);
}

// For the first window only. A second call would save the replacement values over the real ones.
void Quitter_l_ecran_principal()
{
    Menu_visible_avant_fenetre = std::exchange(Menu_visible, false);
    Menu_Ordonnee_avant_fenetre = std::exchange(Menu_Ordonnee, Hauteur_ecran);
    Forme_curseur_avant_fenetre = std::exchange(Forme_curseur, FORME_CURSEUR_FLECHE);
    Cacher_pinceau_avant_fenetre = std::exchange(Cacher_pinceau, true);
}

void Revenir_a_l_ecran_principal()
{
    Menu_visible = Menu_visible_avant_fenetre;
    Menu_Ordonnee = Menu_Ordonnee_avant_fenetre;
    Forme_curseur = Forme_curseur_avant_fenetre;
    Cacher_pinceau = Cacher_pinceau_avant_fenetre;
    Curseur_dans_menu_precedent = false;
    Calculer_coordonnees_pinceau();
}

// Returns the corner at which the outline was let go.
Point Suivre_la_souris(Point grip)
{
    Rectangle outline = Zone_fenetre();
    // The outline is drawn by inversion, so each call at one place is paired with a second that
    // takes it away, the last after the loop.
    Inverser_contour(outline);
    Forme_curseur = FORME_CURSEUR_MULTIDIRECTIONNEL;
    // Deplacer_fenetre has hidden the cursor; this shows it for the drag, and Effacer_curseur
    // after the loop restores the balance.
    Afficher_curseur();
    while (Mouse_K != CLIC_AUCUN) {
        Get_input();
        Rectangle moved = outline;
        // The grip is in screen pixels from the window's corner: held at 30 with the mouse at 200,
        // the window asks for 170.
        moved.X = Decalage_borne(Mouse_X - grip.X, outline.Largeur, Largeur_ecran);
        moved.Y = Decalage_borne(Mouse_Y - grip.Y, outline.Hauteur, Hauteur_ecran);
        if (moved != outline) {
            const Curseur_masque hidden;
            // The exchange hands back the old outline to be erased while storing the new one,
            // which the next line draws.
            Inverser_contour(std::exchange(outline, moved));
            Inverser_contour(outline);
        }
    }
    Effacer_curseur();
    Forme_curseur = FORME_CURSEUR_FLECHE;
    Inverser_contour(outline);
    return outline.Coin();
}

} // namespace

void Ouvrir_fenetre(int width, int height, std::string_view title)
{
    if (Fenetre == NB_FENETRES_MAX)
        Erreur_fonction(ERREUR_INTERNE);
    Effacer_curseur();
    // Counted before the stacks are filled, as Au_sommet and Zone_fenetre work on the top window.
    if (++Fenetre == 1)
        Quitter_l_ecran_principal();
    // Leaves only the hiding made above, and stores the others. With two hidings outside, the
    // count goes from 3 to 1 and 2 is stored, so Presenter_fenetre brings it to 0 and the cursor
    // shows. Fermer_fenetre adds the 2 back.
    Au_sommet(cursor_hidings_outside) = std::exchange(Masquages_du_curseur, 1) - 1;
    Au_sommet(Pile_Fenetre_Largeur) = width;
    Au_sommet(Pile_Fenetre_Hauteur) = height;
    // Poser_fenetre needs the size stored above to know how much background to save.
    Poser_fenetre({(Largeur_ecran - width * Menu_Facteur_X) / 2,
                   (Hauteur_ecran - height * Menu_Facteur_Y) / 2});
    Dessiner_fenetre(width, height, title);
}

void Presenter_fenetre()
{
    Actualiser_fenetre();
    Afficher_curseur();
}

void Fermer_fenetre()
{
    Effacer_curseur();
    Oublier_les_controles();
    // Done while Fenetre still counts this window. The exchange leaves an empty buffer on the
    // stack, so closed windows hold no pixels.
    Restaure_fond(std::exchange(Au_sommet(Fond_fenetre), {}), Zone_fenetre());
    Masquages_du_curseur += Au_sommet(cursor_hidings_outside);
    if (--Fenetre == 0)
        Revenir_a_l_ecran_principal();
    // Forgets the key or click that closed the window, so that the code beneath does not act on it
    // too.
    Touche = 0;
    Mouse_K = CLIC_AUCUN;
    Afficher_curseur();
}

// Needs at least one open window, as the level would otherwise be -1.
Rectangle Zone_fenetre()
{
    return Zone_du_niveau(Fenetre - 1);
}

Rectangle Fenetre_vers_ecran(Rectangle units)
{
    return {Au_sommet(Pile_Fenetre_Pos_X) + units.X * Menu_Facteur_X,
            Au_sommet(Pile_Fenetre_Pos_Y) + units.Y * Menu_Facteur_Y,
            units.Largeur * Menu_Facteur_X, units.Hauteur * Menu_Facteur_Y};
}

Point Souris_dans_fenetre()
{
    return {(Mouse_X - Au_sommet(Pile_Fenetre_Pos_X)) / Menu_Facteur_X,
            (Mouse_Y - Au_sommet(Pile_Fenetre_Pos_Y)) / Menu_Facteur_Y};
}

bool Fenetre_click_dans_zone(Rectangle units)
{
    // Compared in pixels, so the mouse position is not rounded to units first.
    return Fenetre_vers_ecran(units).Contient({Mouse_X, Mouse_Y});
}

void Actualiser_fenetre(Rectangle units)
{
    UpdateRect(Fenetre_vers_ecran(units));
}

void Actualiser_fenetre()
{
    UpdateRect(Zone_fenetre());
}

void Deplacer_fenetre(Point grip)
{
    const Curseur_masque hidden;
    const Point corner = Suivre_la_souris(grip);
    if (corner == Zone_fenetre().Coin())
        return;
    // The window's own image is taken first, then the old place is uncovered, and only then does
    // Poser_fenetre save the new background. Where the two places overlap, any other order would
    // save pieces of the window as background.
    const std::vector<u8> image = Sauve_fond(Zone_fenetre());
    Restaure_fond(Au_sommet(Fond_fenetre), Zone_fenetre());
    Poser_fenetre(corner);
    Restaure_fond(image, Zone_fenetre());
}

// Recolours the part of each saved background that lies in the area, so that closing a window does
// not bring back old colours.
void Remappe_fond_fenetres(const Table_de_couleurs& table, Rectangle area)
{
    for (int level = 0; level < Fenetre; ++level) {
        const Rectangle window = Zone_du_niveau(level);
        const Rectangle covered = Intersection(window, area);
        if (covered.Vide())
            continue;
        // The buffer starts at the window's corner: for a window at X 100 and an area from X 120,
        // the work starts 20 pixels into each row.
        const Cible_de_pixels background = {Fond_fenetre[level].data(), window.Largeur};
        Remap_general_LOWLEVEL(table, background.Depuis(covered.Coin() - window.Coin()),
                               covered.Largeur, covered.Hauteur);
    }
}

void Remap_zone_HIGH(Rectangle area, const Table_de_couleurs& table)
{
    const Curseur_masque hidden;
    const Rectangle window = Zone_fenetre();
    // The four sides surround the top window without overlapping, so no pixel goes through the
    // table twice and the window keeps its colours. Some reach past the screen; the intersection
    // with the area trims them.
    const Rectangle above = {0, 0, Largeur_ecran, window.Y};
    const Rectangle below = {0, window.Fin_Y(), Largeur_ecran, Hauteur_ecran};
    const Rectangle left = {0, window.Y, window.X, window.Hauteur};
    const Rectangle right = {window.Fin_X(), window.Y, Largeur_ecran, window.Hauteur};
    for (const Rectangle side : {above, below, left, right})
        Remap_screen(Intersection(area, side), table);
    Remappe_fond_fenetres(table, area);
}

// Pairs the toolbar's state with the values that Quitter_l_ecran_principal saved, so it has
// meaning only while a window is open.
Hors_fenetre::Hors_fenetre()
    : toolbar_shown(Menu_visible, Menu_visible_avant_fenetre),
      toolbar_top(Menu_Ordonnee, Menu_Ordonnee_avant_fenetre)
{
}
