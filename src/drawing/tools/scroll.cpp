/*
 * Shifts the picture with the mouse while a button is down, keeping the cursor hidden until the
 * release.
 */
#include "drawing/tools/scroll.hpp"

#include "core/state/cursor.hpp"
#include "core/view/screen_update.hpp"
#include "drawing/pages.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/stroke.hpp"
#include "drawing/whole_picture.hpp"

#include <utility>

namespace {

bool Cacher_curseur_avant_scroll = false;

} // namespace

void Scroll_12_0()
{
    Initialiser_debut_operation();
    Backup();
    // The previous state is kept so that the release restores it, even if the cursor was already
    // hidden.
    Cacher_curseur_avant_scroll = std::exchange(Cacher_curseur, true);
    Commencer_mesure(MESURE_DECALAGES);
    Empiler(Position_pinceau(), Position_pinceau());
}

void Scroll_12_4()
{
    Suivre_le_pinceau([](Point start, Point /*last*/) {
        Aff_coords_rel_ou_abs(start);
        // The offset counts from the press, not from the last pass: (10, 10) to (14, 9) gives (4,
        // -1).
        Scroll_picture(Position_pinceau() - start);
        Afficher_ecran();
    });
}

void Scroll_0_4()
{
    Vider_la_pile();
    Cacher_curseur = Cacher_curseur_avant_scroll;
    Terminer_mesure();
}
