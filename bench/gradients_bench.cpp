#include "harness.hpp"

#include "core/view/view_geometry.hpp"
#include "drawing/gradient_techniques.hpp"
#include "drawing/gradients.hpp"

namespace {

// The dearest settings: a sieve, and a random number for each pixel.
void Preparer()
{
    Poser_une_page_blanche();
    Degrade_Tableau[0] = {0, UINT8_MAX, 0, MELANGE_MAX / 2, DEGRADE_DE_TRAMES_ETENDUES};
    Degrade_Charger_infos_du_tableau(0);
}

void Peindre_en_biais()
{
    Tracer_rectangle_degrade(Zone_image(), {100, 50}, {LARGEUR_DU_BANC, HAUTEUR_DU_BANC});
}

const Mesure gradient("rectangle, gradient", Preparer, Peindre_en_biais);
const Borne gradient_bound("rectangle, gradient", 10);

} // namespace
