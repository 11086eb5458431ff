/*
 * Sizes a circle or an ellipse from its centre with an outline preview, then draws it empty or
 * filled. The press sets the centre, the passes with the button down swap the old outline for the
 * new, and the release pops both points, erases the preview and draws with the colour left beneath
 * them. Empty and filled figures share the sizing and differ only in the final trace.
 */
#include "drawing/tools/circles.hpp"

#include "drawing/figures.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/stroke.hpp"

namespace {

void Poser_le_centre(const char* labels)
{
    Commencer_figure(labels);
    Passer_au_point();
}

template <typename Figure>
Figure Lacher(Figure (*figure_of)(Point, Point), void (*erase)(const Figure&))
{
    // Popped in its own statement because C++ does not fix the order in which arguments are
    // evaluated, and the last position lies above the centre.
    const Point last = Depiler_point();
    const Figure figure = figure_of(Depiler_point(), last);
    erase(figure);
    Reprendre_le_pinceau();
    return figure;
}

template <typename Figure>
void Terminer(const Figure& figure, void (*trace)(const Figure&, u8))
{
    trace(figure, Operation_POP());
    Terminer_mesure();
}

} // namespace

void Cercle_12_0()
{
    Poser_le_centre(MESURE_RAYON);
}

void Cercle_12_5()
{
    Suivre_le_pinceau([](Point centre, Point last) {
        Afficher_rayon(centre);
        // Recomputed from the last position, so that it matches the outline now on the screen.
        Effacer_cercle_vide_Preview(Cercle_passant_par(centre, last));
        Tracer_cercle_vide_Preview(Cercle_passant_par(centre, Position_pinceau()),
                                   Couleur_au_sommet());
    });
}

Cercle Lacher_le_cercle()
{
    return Lacher(Cercle_passant_par, Effacer_cercle_vide_Preview);
}

void Cercle_vide_0_5()
{
    Terminer(Lacher_le_cercle(), Tracer_cercle_vide_Definitif);
}

void Cercle_plein_0_5()
{
    Terminer(Lacher_le_cercle(), Tracer_cercle_plein);
}

void Ellipse_12_0()
{
    Poser_le_centre(MESURE_DECALAGES);
}

void Ellipse_12_5()
{
    Suivre_le_pinceau([](Point centre, Point last) {
        Aff_coords_rel_ou_abs(centre);
        Effacer_ellipse_vide_Preview(Ellipse_jusqu_a(centre, last));
        Tracer_ellipse_vide_Preview(Ellipse_jusqu_a(centre, Position_pinceau()),
                                    Couleur_au_sommet());
    });
}

Ellipse Lacher_l_ellipse()
{
    return Lacher(Ellipse_jusqu_a, Effacer_ellipse_vide_Preview);
}

void Ellipse_vide_0_5()
{
    Terminer(Lacher_l_ellipse(), Tracer_ellipse_vide_Definitif);
}

void Ellipse_pleine_0_5()
{
    Terminer(Lacher_l_ellipse(), Tracer_ellipse_pleine);
}
