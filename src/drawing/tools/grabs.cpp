/*
 * Takes a brush from a rectangle or a lasso outline, then hands over to a drawing tool. For a
 * rectangle, the press notes whether to cut beneath the two points, which the release therefore
 * pops first. The handle is aligned only if the capture returns true, but the drawing tool takes
 * over either way.
 */
#include "drawing/tools/grabs.hpp"

#include "common/numbers.hpp"
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "drawing/brush.hpp"
#include "drawing/brush_grab.hpp"
#include "drawing/pages.hpp"
#include "drawing/paintbrush_shapes.hpp"
#include "drawing/tools/filled_polygons.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/rectangles.hpp"
#include "drawing/tools/stroke.hpp"

namespace {

// So that a tile is put down on the grid as it was picked up.
void Aligner_la_poignee()
{
    // Whole division goes down to the grid: with a step of 8, an offset of 13 becomes 8.
    if (Prise_ajustee_a_la_grille())
        Placer_la_poignee(Brosse_Decalage_X / Snap_Largeur * Snap_Largeur,
                          Brosse_Decalage_Y / Snap_Hauteur * Snap_Hauteur);
}

} // namespace

void Brosse_12_0()
{
    Initialiser_debut_operation();
    const bool cut = Mouse_K == CLIC_DROIT;
    // A plain grab leaves the picture as it is, so only a cut needs the undo step.
    if (cut)
        Backup();
    Empiler(cut);
    Ancrer_le_rectangle();
}

void Brosse_0_5()
{
    Rectangle area = Lacher_le_rectangle();
    const bool cut = Operation_POP() != 0;
    if (Prise_ajustee_a_la_grille())
        area = {area.X, area.Y, Max(area.Largeur - 1, 1), Max(area.Hauteur - 1, 1)};
    if (Capturer_brosse(area, cut))
        Aligner_la_poignee();
    Peindre_avec_la_brosse();
    Terminer_mesure();
}

void Polybrosse_12_8()
{
    if (const auto outline = Poursuivre_le_contour()) {
        const Curseur_masque hidden;
        if (Capturer_brosse_au_lasso(outline->Sommets, outline->Bouton == CLIC_DROIT))
            Aligner_la_poignee();
        Peindre_avec_la_brosse();
    }
}

bool Prise_ajustee_a_la_grille()
{
    return Snap_Mode && Config.Ajuster_prise_brosse;
}

void Peindre_avec_la_brosse()
{
    Choisir_le_dessin(Config.Discontinu_auto ? OP_FREEHAND_MODE2 : Mode_de_dessin_en_cours);
    Changer_la_forme_du_pinceau(FORME_PINCEAU_BROSSE_COULEUR);
}
