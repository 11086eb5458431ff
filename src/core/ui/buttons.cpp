/*
 * Registers buttons with the top window and draws them raised, pressed or greyed. Defining a
 * normal button also draws it, while a special one is only registered. Pressing and releasing
 * repaint the frame and update the screen themselves; the other drawing functions leave that
 * update to their caller.
 */
#include "core/ui/buttons.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_drawing.hpp"

void Fenetre_Definir_bouton_normal(Rectangle area, std::string_view label, int underlined,
                                   u16 shortcut, bool clickable)
{
    // A greyed button gets its control too, but stays out of the list.
    const Fiche_controle control = Nouveau_controle(area);
    if (clickable)
        Au_sommet(Pile_Fenetre_Liste_boutons_normal).push_front({control, shortcut});
    Fenetre_Dessiner_bouton_normal(area, label, underlined, clickable);
}

const Fiche_bouton_special& Fenetre_Definir_bouton_special(Rectangle area)
{
    return Au_sommet(Pile_Fenetre_Liste_boutons_special)
        .emplace_front(Fiche_bouton_special{Nouveau_controle(area)});
}

void Fenetre_Dessiner_bouton_normal(Rectangle area, std::string_view label, int underlined,
                                    bool clickable)
{
    Fenetre_Afficher_cadre_bombe(area);
    if (clickable)
        Fenetre_Dessiner_contour_de_controle(area);
    else
        Fenetre_Afficher_cadre_mono(Elargi(area, 1), CM_Clair);

    // The + 1 rounds an odd remainder up: a height of 15 leaves 7, so 4 go above the glyphs.
    const int x = area.X + (area.Largeur - Largeur_du_texte(label) + 1) / 2;
    const int y = area.Y + (area.Hauteur - COTE_GLYPHE + 1) / 2;
    Print_dans_fenetre(x, y, label, clickable ? CM_Noir : CM_Fonce);
    if (underlined != SANS_SOULIGNE)
        Remplir_dans_fenetre({x + (underlined - 1) * COTE_GLYPHE, y + COTE_GLYPHE, COTE_GLYPHE, 1},
                             CM_Fonce);
}

void Fenetre_Enfoncer_bouton_normal(Rectangle area)
{
    // Lives until the function returns, so it spans both the drawing and the update.
    const Curseur_masque hidden;
    Fenetre_Afficher_cadre_general(area, {CM_Fonce, CM_Noir, CM_Fonce, CM_Fonce, CM_Noir});
    Actualiser_fenetre(area);
}

void Fenetre_Desenfoncer_bouton_normal(Rectangle area)
{
    const Curseur_masque hidden;
    Fenetre_Afficher_cadre_bombe(area);
    Actualiser_fenetre(area);
}

void Fenetre_Dessiner_contour_de_controle(Rectangle area)
{
    Fenetre_Afficher_cadre_general(Elargi(area, 1),
                                   {CM_Noir, CM_Noir, CM_Fonce, CM_Fonce, CM_Fonce});
}
