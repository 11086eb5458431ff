/*
 * Puts the shortcuts, shade lists, gradients, mask, stencil and grid settings into their built-in
 * state by writing straight to the program's globals. The shade lists are filled before their
 * tables are computed, and the gradient table is cleared before its current entry is loaded.
 */
#include "settings/cfg_file.hpp"

#include "drawing/gradient_techniques.hpp"
#include "drawing/shade_tables.hpp"
#include "settings/shortcut_slots.hpp"

#include <numeric>

namespace {

// The first shade list holds the ramps of the default palette, an empty cell between two.
constexpr int NB_RAMPES = 7;
constexpr int LONGUEUR_RAMPE = 16;
constexpr int DEBUT_DES_RAMPES = 16;

constexpr int PAS_INITIAL_GRILLE = 8;

void Shades_par_defaut()
{
    Fiche_shade empty;
    empty.Cases.fill(CASE_VIDE);
    Shade_Liste.fill(empty);
    for (int ramp = 0; ramp < NB_RAMPES; ++ramp) {
        // Ramp 1 starts at cell 17 and holds colours 32 to 47; cell 16 stays CASE_VIDE and parts
        // it from ramp 0.
        u16* first = &Shade_Liste[0].Cases[ramp * (LONGUEUR_RAMPE + 1)];
        std::iota(first, first + LONGUEUR_RAMPE, DEBUT_DES_RAMPES + ramp * LONGUEUR_RAMPE);
    }
    Shade_Actuel = 0;
    Calculer_tables_de_shade();

    Quick_shade_Step = 1;
    Quick_shade_Loop = MODE_SHADE_NORMAL;
}

} // namespace

void Config_par_defaut()
{
    Mettre_les_touches_par_defaut();

    Shades_par_defaut();

    Degrade_Tableau.fill({});
    Degrade_Courant = 0;
    Degrade_Charger_infos_du_tableau(Degrade_Courant);

    Mask.fill(0);
    Stencil.fill(1);
    Exclude_color.fill(0);
    Smooth_Matrice = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    Snap_Largeur = Snap_Hauteur = PAS_INITIAL_GRILLE;
    Snap_Decalage_X = Snap_Decalage_Y = 0;
}
