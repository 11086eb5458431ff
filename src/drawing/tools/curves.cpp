/*
 * Draws a line between two ends, then turns it into a curve shaped by two draggable control points
 * or by the paintbrush's position. Both tools share the opening drag; at its release
 * Courber_la_ligne swaps the line for a first curve and leaves that on the stack above the colour.
 * Later passes erase the curve from the points stored there before they show a new one. The last
 * click takes the curve and the colour off the stack and draws in the picture.
 */
#include "drawing/tools/curves.hpp"

#include "common/numbers.hpp"
#include "core/state/cursor.hpp"
#include "core/ui/input.hpp"
#include "core/ui/status_line.hpp"
#include "drawing/figures.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/stroke.hpp"

#include <utility>

namespace {

enum : int { DEBUT, CONTROLE_1, CONTROLE_2, FIN };

constexpr int BRAS_DE_CROIX = 3;

// Cacher_curseur as it was before the control points were shown, held from the release of the line
// until the curve is drawn.
bool Cacher_curseur_avant_courbe = false;

void Empiler_courbe(const Courbe& curve)
{
    for (const Point point : curve)
        Empiler(point);
}

Courbe Depiler_courbe()
{
    Courbe curve;
    // Pushed from start to end, the points come off end first, so the curve is filled in
    // backwards.
    std::generate(curve.rbegin(), curve.rend(), Depiler_point);
    return curve;
}

void Inverser_les_croix(const Courbe& curve)
{
    Courbe_Tracer_croix(curve[CONTROLE_1]);
    Courbe_Tracer_croix(curve[CONTROLE_2]);
}

Courbe Courbe_droite(Point start, Point end)
{
    // Whole division: from (0, 0) to (10, 4) a third is (3, 1), and the control points are (3, 1)
    // and (7, 3).
    const Point third = {(end.X - start.X) / 3, (end.Y - start.Y) / 3};
    return {start, start + third, end - third, end};
}

// The curve whose middle is at the paintbrush. Its control points lie halfway from each end to one
// summit, and such a curve rises three eighths of the way to that summit.
Courbe Calculer_courbe_3_points(Point start, Point end)
{
    // Works on one axis at a time. With both ends at Y 100 and the paintbrush at 70, the rise is
    // -30, the summit 20 and both controls 60; the middle of the curve is then (100 + 3 * 60 + 3 *
    // 60 + 100) / 8 = 70.
    const auto control = [&](int Point::*axis, Point from) {
        const float middle = static_cast<float>(start.*axis + end.*axis) / 2;
        const float rise = static_cast<float>(Position_pinceau().*axis) - middle;
        const auto summit = static_cast<float>(middle + rise * (8.0 / 3));
        return Round((static_cast<float>(from.*axis) + summit) / 2);
    };
    return {start,
            {control(&Point::X, start), control(&Point::Y, start)},
            {control(&Point::X, end), control(&Point::Y, end)},
            end};
}

// Swaps the line between the two ends for a first curve, on the screen and on the stack.
Courbe Courber_la_ligne(Courbe (*shape)(Point, Point))
{
    const Point end = Depiler_point();
    const Point start = Depiler_point();
    const Courbe curve = shape(start, end);
    Effacer_elastique(start, end);
    Tracer_courbe_Preview(curve, Couleur_au_sommet());
    Empiler_courbe(curve);
    Terminer_mesure();
    return curve;
}

// Takes the curve off the stack and the screen, and returns the one through the paintbrush.
Courbe Plier_la_courbe()
{
    const Courbe shown = Depiler_courbe();
    Effacer_courbe_Preview(shown);
    // Only the ends carry over, so rounding does not build up from one pass to the next.
    return Calculer_courbe_3_points(shown[DEBUT], shown[FIN]);
}

void Terminer_la_courbe(const Courbe& curve)
{
    Cacher_pinceau = false;
    Tracer_courbe_Definitif(curve, Operation_POP());
    Attendre_fin_de_click();
}

} // namespace

void Courbe_Tracer_croix(Point position)
{
    // Unlike a rubber band, it also shows in the margin beside a small picture.
    const Rectangle view = Zone_visible();
    // At step 0 both arms name the centre, which is inverted twice and so keeps its own colour.
    for (int step = -BRAS_DE_CROIX; step <= BRAS_DE_CROIX; ++step)
        for (const Point at : {position + Point{step, 0}, position + Point{0, step}})
            if (view.Contient(at))
                Pixel_Preview(at.X, at.Y, ~Lit_pixel(at.X - view.X, at.Y - view.Y));
    Mettre_Ecran_A_Jour(Elargi({position.X, position.Y, 1, 1}, BRAS_DE_CROIX));
}

void Courbe_34_points_12_0()
{
    Marquer_la_position(Commencer_figure(MESURE_DECALAGES));
    Cacher_pinceau = true;
}

void Courbe_34_points_12_5()
{
    Suivre_le_pinceau(
        [](Point start, Point last) { Tendre_l_elastique(start, last, Couleur_du_clic(Mouse_K)); });
}

void Courbe_4_points_0_5()
{
    Inverser_les_croix(Courber_la_ligne(Courbe_droite));
    Cacher_curseur_avant_courbe = std::exchange(Cacher_curseur, false);
}

void Courbe_4_points_1_9()
{
    Courbe curve = Depiler_courbe();
    const Point target = Position_pinceau();
    // Chosen anew on each pass. A control point that is being dragged lies under the paintbrush,
    // and so stays the nearer one. Equal distances go to the second.
    const bool first = Distance(target, curve[CONTROLE_1]) < Distance(target, curve[CONTROLE_2]);
    if (Point& control = curve[first ? CONTROLE_1 : CONTROLE_2]; control != target) {
        const Curseur_masque hidden;
        Print_coordonnees();
        // The crosses went on after the curve and must come off before it, or they would invert
        // pixels that the erasure had already changed.
        Inverser_les_croix(curve);
        Effacer_courbe_Preview(curve);
        control = target;
        Tracer_courbe_Preview(curve, Couleur_au_sommet());
        Inverser_les_croix(curve);
    }
    Empiler_courbe(curve);
}

void Courbe_4_points_2_9()
{
    const Courbe curve = Depiler_courbe();
    Inverser_les_croix(curve);
    Effacer_courbe_Preview(curve);
    Cacher_curseur = Cacher_curseur_avant_courbe;
    Terminer_la_courbe(curve);
}

void Courbe_3_points_0_5()
{
    Courber_la_ligne(Calculer_courbe_3_points);
    Empiler(Position_pinceau());
}

void Courbe_3_points_0_11()
{
    // The last position comes off first in any case, since the curve lies below it; an unmoved
    // paintbrush leaves that curve as it is.
    if (Depiler_point() != Position_pinceau()) {
        const Curseur_masque hidden;
        Print_coordonnees();
        const Courbe curve = Plier_la_courbe();
        Tracer_courbe_Preview(curve, Couleur_au_sommet());
        Empiler_courbe(curve);
    }
    Empiler(Position_pinceau());
}

void Courbe_3_points_12_11()
{
    Depiler_point();
    // Bent once more, so that the curve follows the place of the click and not that of the last
    // pass.
    Terminer_la_courbe(Plier_la_courbe());
}
