/*
 * Collects the vertices of an outline in one shared table and fills the polygon when the other
 * button is pressed. The corner-by-corner tool adds a vertex on a release, the freehand one while
 * its button is held. The side in progress runs between the two points kept on the stack, start
 * and last position. Closing the outline empties both the stack and the table.
 */
#include "drawing/tools/filled_polygons.hpp"

#include "core/state/config.hpp"
#include "core/state/cursor.hpp"
#include "core/ui/input.hpp"
#include "drawing/figures.hpp"
#include "drawing/pages.hpp"
#include "drawing/polygon_fill.hpp"
#include "drawing/tools/lines.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/stroke.hpp"

#include <utility>

namespace {

std::vector<Point> Polyfill_Table_de_points;

void Ouvrir_le_contour()
{
    const Point first = Position_pinceau();
    Cacher_pinceau = true;
    // Assigned rather than appended to, so nothing of an earlier outline can remain.
    Polyfill_Table_de_points = {first};
    Pixel_figure_Preview_xor(first.X, first.Y, 0);
    Mettre_Ecran_A_Jour(Rectangle_entre(first, first));
}

void Deplacer_le_cote(Point start, Point last)
{
    // Inverting the same line again takes it off, so the two points must be the ends that were
    // last drawn.
    Tracer_ligne_Preview_xor(start, last);
    Tracer_ligne_Preview_xor(start, Position_pinceau());
}

// Returns where the next side starts.
Point Ajouter_un_sommet()
{
    if (std::ssize(Polyfill_Table_de_points) < Config.Nb_sommets_polygone)
        Polyfill_Table_de_points.push_back(Position_pinceau());
    // With a full table this is the last vertex that was kept, and the next side starts from there
    // again.
    return Polyfill_Table_de_points.back();
}

std::vector<Point> Fermer_le_contour()
{
    const Curseur_masque hidden;
    // Drops whatever is left on the stack, so the callers take the colour off beforehand.
    Vider_la_pile();
    Attendre_fin_de_click();
    Afficher_ecran();
    Cacher_pinceau = false;
    return std::exchange(Polyfill_Table_de_points, {});
}

} // namespace

void Polyfill_12_0()
{
    Empiler(Position_pinceau(), Mouse_K);
    Commencer_figure(MESURE_DECALAGES);
    Ouvrir_le_contour();
}

void Polyfill_12_8()
{
    Suivre_le_pinceau([](Point start, Point last) {
        Aff_coords_rel_ou_abs(start);
        Deplacer_le_cote(start, last);
    });
}

void Polyfill_0_8()
{
    const Point last = Depiler_point();
    Deplacer_le_cote(Depiler_point(), last);
    Commencer_mesure(MESURE_DECALAGES);
    const u8 colour = Operation_POP();
    const int button = Operation_POP();
    // The second copy of the button marks the wait between two sides; Poursuivre_la_chaine takes
    // it off at the next press.
    Empiler(button, button, colour, Ajouter_un_sommet(), Position_pinceau());
}

void Polyfill_12_9()
{
    if (const auto end = Poursuivre_la_chaine()) {
        Polyfill(Fermer_le_contour(), end->Couleur);
        Terminer_mesure();
    }
}

void Filled_polyform_12_0()
{
    const u8 colour = Commencer_trace();
    // The lasso changes the picture only when it cuts.
    if (Operation_en_cours == OP_FILLED_POLYFORM || Mouse_K == CLIC_DROIT)
        Backup();
    Ouvrir_le_contour();
    Empiler(Position_pinceau(), colour, Position_pinceau(), Position_pinceau(), Mouse_K);
}

void Filled_polyform_12_8()
{
    if (const auto outline = Poursuivre_le_contour()) {
        const Curseur_masque hidden;
        Polyfill(outline->Sommets, outline->Couleur);
    }
}

void Filled_polyform_0_8()
{
    Suivre_le_contour(Deplacer_le_cote);
}

std::optional<Contour_ferme> Poursuivre_le_contour()
{
    Filled_polyform_0_8();
    const int button = Operation_POP();
    const Point here = Depiler_point();
    const Point start = Depiler_point();
    if (button != Mouse_K) {
        const u8 colour = Operation_POP();
        return Contour_ferme{Fermer_le_contour(), colour, button};
    }
    // A paintbrush that has not moved adds no duplicate vertex and keeps the same start.
    Empiler(here == start ? start : Ajouter_un_sommet(), here, button);
    return std::nullopt;
}
