/*
 * Gives the tools their shared steps: starting a stroke, stretching a rubber band and following
 * the mouse. The start helpers set global state for the button pressed and return the colour,
 * which the tools keep on the stack. The tracking helpers replace positions but leave the depth
 * unchanged, so the tool stays in the same state.
 */
#include "drawing/tools/stroke.hpp"

#include "core/state/drawing_modes.hpp"
#include "core/state/magnifier.hpp"
#include "core/ui/status_line.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/figures.hpp"
#include "drawing/pages.hpp"
#include "drawing/paintbrush.hpp"
#include "drawing/tools/measures.hpp"

#include <utility>

void Initialiser_debut_operation()
{
    Operation_dans_loupe = Mouse_X >= Principal_X_Zoom;
    Smear_Debut = true;
}

u8 Commencer_trace()
{
    Initialiser_debut_operation();
    Shade_Table = Mouse_K == CLIC_GAUCHE ? &Shade_Table_gauche : &Shade_Table_droite;
    return Couleur_du_clic(Mouse_K);
}

u8 Poser_le_premier_point()
{
    const u8 colour = Commencer_trace();
    Backup();
    Afficher_pinceau(Position_pinceau(), colour);
    return colour;
}

u8 Commencer_figure(const char* labels)
{
    const u8 colour = Commencer_trace();
    Backup();
    Commencer_mesure(labels);
    Empiler(colour, Position_pinceau(), Position_pinceau());
    return colour;
}

u8 Couleur_du_clic(int click)
{
    return click == CLIC_GAUCHE ? Fore_color : Back_color;
}

void Passer_au_point()
{
    // There is one saved shape, so each call must be paired with Reprendre_le_pinceau; a second
    // call in a row would save the point itself.
    Pinceau_Forme_avant_operation = std::exchange(Pinceau_Forme, FORME_PINCEAU_POINT);
}

void Reprendre_le_pinceau()
{
    Pinceau_Forme = Pinceau_Forme_avant_operation;
}

void Marquer_la_position(u8 colour)
{
    Tracer_elastique(Position_pinceau(), Position_pinceau(), colour);
}

void Tracer_elastique(Point start, Point end, u8 colour)
{
    Pixel_figure_Preview(start.X, start.Y, colour);
    Tracer_ligne_Preview(start, end, colour);
}

void Effacer_elastique(Point start, Point end)
{
    Pixel_figure_Effacer_preview(start.X, start.Y, 0);
    Effacer_ligne_Preview(start, end);
}

void Deplacer_l_elastique(Point start, Point last, u8 colour)
{
    // The old line goes first: both share the same start, and erasing afterwards could take pixels
    // out of the new one.
    Effacer_elastique(start, last);
    Tracer_elastique(start, Position_pinceau(), colour);
}

void Tendre_l_elastique(Point start, Point last, u8 colour)
{
    Aff_coords_rel_ou_abs(start);
    Deplacer_l_elastique(start, last, colour);
}

Point Noter_la_position()
{
    const Point last = Depiler_point();
    Empiler(Position_pinceau());
    return last;
}

void Suivre_le_contour(void (*redraw)(Point anchor, Point last))
{
    // The button lies above the two points that Suivre_le_pinceau works on, so it is lifted off
    // and put back.
    const int button = Operation_POP();
    Suivre_le_pinceau([=](Point anchor, Point last) {
        Print_coordonnees();
        redraw(anchor, last);
    });
    Empiler(button);
}

void Choisir_le_dessin(Numero_d_operation variant)
{
    Enclencher_bouton(BOUTON_DESSIN, CLIC_GAUCHE);
    // Right clicks step through the variants, so the loop ends only if this button offers the one
    // asked for.
    while (Operation_en_cours != variant)
        Enclencher_bouton(BOUTON_DESSIN, CLIC_DROIT);
}
