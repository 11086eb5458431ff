/*
 * Creates and draws vertical scrollers and turns a held mouse button into changes of Position.
 * Manoeuvrer_jauge finds the part under the mouse; arrows and track both end in Aller_a, which
 * clamps the position and redraws only if it changed. The thumb's height is stored in the scroller
 * and must be recomputed before drawing when the counts change. One click_served is shared by all
 * scrollers, so a click is counted once wherever it is held.
 */
#include "core/ui/scroller.hpp"

#include "common/key_codes.hpp"
#include "common/numbers.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/state/input.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/input.hpp"
#include "core/ui/text.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_drawing.hpp"

#include <optional>

namespace {

constexpr int COTE_FLECHE = 11; // also the scroller's width

// The click whose first step an arrow has made.
std::optional<u32> click_served;

Rectangle Fleche_haut(const Fiche_bouton_scroller& scroller)
{
    return {scroller.Pos_X, scroller.Pos_Y, COTE_FLECHE, COTE_FLECHE};
}

Rectangle Fleche_bas(const Fiche_bouton_scroller& scroller)
{
    return {scroller.Pos_X, scroller.Zone().Fin_Y() - COTE_FLECHE, COTE_FLECHE, COTE_FLECHE};
}

Rectangle Piste(const Fiche_bouton_scroller& scroller)
{
    // The extra unit leaves room for the frame drawn around the track. A height of 100 gives a
    // track of 76.
    constexpr int end = COTE_FLECHE + 1;
    return {scroller.Pos_X, scroller.Pos_Y + end, COTE_FLECHE, scroller.Hauteur - 2 * end};
}

int Derniere_position(const Fiche_bouton_scroller& scroller)
{
    // Zero when all the entries fit, which the callers take as nothing to scroll.
    return Max(scroller.Nb_elements - scroller.Nb_visibles, 0);
}

// How many units the thumb can travel.
int Course(const Fiche_bouton_scroller& scroller)
{
    return Piste(scroller).Hauteur - scroller.Hauteur_curseur;
}

void Dessiner_fleche(Rectangle area, char glyph)
{
    Fenetre_Afficher_cadre_bombe(area);
    Print_char_dans_fenetre(area.X + 2, area.Y + 2, glyph);
}

void Fenetre_Dessiner_bouton_scroller(const Fiche_bouton_scroller& scroller)
{
    Fenetre_Dessiner_contour_de_controle(scroller.Zone());
    Fenetre_Afficher_cadre_mono(Elargi(Piste(scroller), 1), CM_Noir);
    Dessiner_fleche(Fleche_haut(scroller), GLYPHE_FLECHE_HAUT);
    Dessiner_fleche(Fleche_bas(scroller), GLYPHE_FLECHE_BAS);
    Fenetre_Dessiner_jauge(scroller);
}

// Returns whether it moved.
bool Aller_a(Fiche_bouton_scroller& scroller, int position)
{
    position = std::clamp(position, 0, Derniere_position(scroller));
    if (position == scroller.Position)
        return false;
    scroller.Position = position;
    Fenetre_Dessiner_jauge(scroller);
    return true;
}

// The dialog calls it on every pass while the button is held over the arrow.
bool Appuyer_sur_fleche(Fiche_bouton_scroller& scroller, Rectangle arrow, int step)
{
    // An ordinary click lasts less than a held key takes to repeat, and must move one item; the
    // passes in between keep the arrow pressed and wait one step.
    const bool first = click_served != Instant_du_clic;
    // click_served is empty until the first click, so that click also counts as new.
    const bool steps = first || Duree_du_clic() >= static_cast<u32>(DELAI_DE_REPETITION);
    click_served = Instant_du_clic;
    const int pace =
        Mouse_K == CLIC_GAUCHE ? Config.Vitesse_jauge_gauche : Config.Vitesse_jauge_droite;

    Fenetre_Enfoncer_bouton_normal(arrow);
    // Passes that only wait skip Aller_a, and so report no move, just like a step against either
    // end of the list.
    const bool moved = steps && Aller_a(scroller, scroller.Position + step);
    Marquer_une_pause(steps ? pace : 1);
    Fenetre_Desenfoncer_bouton_normal(arrow);
    return moved;
}

// The position that centres the thumb on the mouse.
int Position_sous_souris(const Fiche_bouton_scroller& scroller)
{
    // Inverse of the placing in Fenetre_Dessiner_jauge. With a track of 76, 50 entries and 10
    // visible, the thumb is 15 high and travels 61 for 40 positions; a mouse 37 below the track's
    // top gives 30 * 40 / 61, so position 19. Results outside the list are left for Aller_a to
    // clamp.
    const int travelled =
        Souris_dans_fenetre().Y - Piste(scroller).Y - (scroller.Hauteur_curseur - 1) / 2;
    // The product is taken in 64 bits so that a long list cannot overflow it, and the Max avoids
    // dividing by zero when the thumb fills the track.
    return static_cast<int>(i64{travelled} * Derniere_position(scroller) /
                            Max(Course(scroller), 1));
}

} // namespace

Fiche_bouton_scroller& Fenetre_Definir_bouton_scroller(int x, int y, int height, int count,
                                                       int visible, int position)
{
    auto& list = Au_sommet(Pile_Fenetre_Liste_boutons_scroller);
    list.push_front({Nouveau_controle({x, y, COTE_FLECHE, height}), count, visible, position, 0});
    // Has to precede the drawing, which reads the thumb's height.
    Calculer_hauteur_curseur_jauge(list.front());
    Fenetre_Dessiner_bouton_scroller(list.front());
    return list.front();
}

void Calculer_hauteur_curseur_jauge(Fiche_bouton_scroller& scroller)
{
    const int track = Piste(scroller).Hauteur;
    // A very long list would round the thumb down to nothing, so it keeps at least one unit. The
    // first case also avoids dividing by an empty list's count.
    scroller.Hauteur_curseur = Derniere_position(scroller) == 0
                                   ? track
                                   : Max(scroller.Nb_visibles * track / scroller.Nb_elements, 1);
}

void Fenetre_Dessiner_jauge(const Fiche_bouton_scroller& scroller)
{
    const Rectangle track = Piste(scroller);
    Rectangle thumb = {track.X, track.Y, track.Largeur, scroller.Hauteur_curseur};
    // With nothing to scroll the thumb stays at the top, and the division by zero is avoided.
    if (const int last = Derniere_position(scroller); last > 0)
        thumb.Y += static_cast<int>(i64{scroller.Position} * Course(scroller) / last);

    const Curseur_masque hidden;
    Remplir_dans_fenetre(track, CM_Noir);
    // A caller may have changed the fields without clamping Position; the intersection keeps the
    // thumb from being painted over the arrows.
    Remplir_dans_fenetre(Intersection(thumb, track), CM_Clair);
    Actualiser_fenetre(scroller.Zone());
}

int Manoeuvrer_jauge(Fiche_bouton_scroller& scroller)
{
    if (Fenetre_click_dans_zone(Fleche_haut(scroller)))
        return Appuyer_sur_fleche(scroller, Fleche_haut(scroller), -1) ? JAUGE_HAUT
                                                                       : JAUGE_INCHANGEE;
    if (Fenetre_click_dans_zone(Fleche_bas(scroller)))
        return Appuyer_sur_fleche(scroller, Fleche_bas(scroller), 1) ? JAUGE_BAS : JAUGE_INCHANGEE;
    if (Fenetre_click_dans_zone(Piste(scroller)))
        return Aller_a(scroller, Position_sous_souris(scroller)) ? JAUGE_CURSEUR : JAUGE_INCHANGEE;
    return JAUGE_INCHANGEE;
}
