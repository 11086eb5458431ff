/*
 * Picks the palette entries that the interface is drawn in, then moves existing pixels from the
 * old entries to the new. Calculer_couleurs_menu_optimales keeps the former choice in the Old_
 * variables, and both public functions build their table from those and the CM_ values. The screen
 * must therefore be remapped after that call and before the next one, which overwrites the Old_
 * values.
 */
#include "core/ui/colour_choice.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/drivers.hpp"
#include "core/state/graphics.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/screen.hpp"
#include "core/state/windows.hpp"
#include "core/ui/nearest_colour.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/window.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The choice before the last one.
u8 Old_Noir = 0;
u8 Old_Fonce = 0;
u8 Old_Clair = 0;
u8 Old_Blanc = 0;
u8 Old_Trans = 0;

// The weights add up to 100, so white at 255 gives 25500. The scale does not matter, as results
// are only compared with each other.
int Luminance(Fiche_couleur colour)
{
    return 30 * colour.Rouge + 59 * colour.Vert + 11 * colour.Bleu;
}

void Choisir_les_couleurs(const Fiche_palette& palette)
{
    Table_de_couleurs taken{};
    const auto take_first_free = [&](const auto& candidates) {
        // The result is dereferenced with no test for the end, so the candidates must include a
        // free entry. By the fourth search three entries are taken, which four distinct candidates
        // still satisfy.
        const u8 entry = *std::find_if(candidates.begin(), candidates.end(),
                                       [&](u8 candidate) { return taken[candidate] == 0; });
        taken[entry] = 1;
        return entry;
    };
    const auto take_nearest = [&](int preferred) {
        return take_first_free(Calculer_les_4_meilleures_couleurs_pour_1_couleur_du_menu(
            Coul_menu_pref[preferred], palette));
    };
    // Order is priority: an entry taken here is refused to the later calls, so black and white
    // choose before the two greys.
    CM_Noir = take_nearest(MENU_NOIR);
    CM_Blanc = take_nearest(MENU_BLANC);
    CM_Clair = take_nearest(MENU_CLAIR);
    CM_Fonce = take_nearest(MENU_FONCE);
    // Any entry will do as long as none of the four visible colours uses it: with 0, 1, 2 and 5
    // taken, this gives 3.
    CM_Trans = take_first_free(Table_identite());
    if (Luminance(palette[CM_Clair]) < Luminance(palette[CM_Fonce]))
        std::swap(CM_Clair, CM_Fonce);
}

// From the old visible colours to the new ones.
Table_de_couleurs Table_de_changement()
{
    Table_de_couleurs table = Table_identite();
    table[Old_Noir] = CM_Noir;
    table[Old_Fonce] = CM_Fonce;
    table[Old_Clair] = CM_Clair;
    table[Old_Blanc] = CM_Blanc;
    return table;
}

void Remap_pixel(const Table_de_couleurs& table, u8& pixel)
{
    pixel = table[pixel];
}

// Each call strips one array dimension until the u8 overload is reached, which has to stay
// declared above this template.
template <typename Element, std::size_t Size>
void Remap_pixel(const Table_de_couleurs& table, std::array<Element, Size>& graphics)
{
    for (Element& element : graphics)
        Remap_pixel(table, element);
}

} // namespace

void Calculer_couleurs_menu_optimales(const Fiche_palette& palette)
{
    Old_Noir = CM_Noir;
    Old_Fonce = CM_Fonce;
    Old_Clair = CM_Clair;
    Old_Blanc = CM_Blanc;
    Old_Trans = CM_Trans;
    Choisir_les_couleurs(palette);

    Table_de_couleurs table = Table_de_changement();
    // The graphics also contain the transparent entry, which must follow its new number or it
    // could coincide with a visible colour.
    table[Old_Trans] = CM_Trans;
    if (table == Table_identite())
        return;
    Remap_pixel(table, SPRITE_CURSEUR);
    Remap_pixel(table, BLOCK_MENU);
    Remap_pixel(table, SPRITE_MENU);
    Remap_pixel(table, SPRITE_EFFET);
    Remap_pixel(table, Fonte_help);
    Remap_pixel(table, SPRITE_DRIVE);
}

void Remapper_ecran_apres_changement_couleurs_menu()
{
    const Table_de_couleurs table = Table_de_changement();
    if (table == Table_identite())
        return;

    const Curseur_masque hidden;
    const int toolbar_top = Menu_Ordonnee_avant_fenetre;
    // Cut off at the toolbar, which is remapped separately below. Pixels remapped twice would go
    // wrong: with 1 to 2 and 2 to 3 in the table, a 1 would end as 3.
    Remap_screen(Intersection(Zone_fenetre(), {0, 0, Largeur_ecran, toolbar_top}), table);
    if (Loupe_Mode)
        Remap_zone_HIGH({Principal_Split, 0, LARGEUR_BARRE_SPLIT * Menu_Facteur_X, toolbar_top},
                        table);
    if (Menu_visible_avant_fenetre) {
        const Rectangle toolbar = {0, toolbar_top, Largeur_ecran, Hauteur_ecran - toolbar_top};
        Remap_screen(toolbar, table);
        const Hors_fenetre outside;
        Afficher_palette_du_menu_en_evitant_la_fenetre(table, Zone_fenetre());
        Remappe_fond_fenetres(table, toolbar);
    }
}
