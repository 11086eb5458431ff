/*
 * Draws the shade editor's window and turns a mouse position into a cell number. The constructor
 * defines the controls, and Afficher_tout_le_shade redraws what depends on the current list, which
 * it reads through Liste_actuelle. The two selection functions can also be called alone, when only
 * a selection has moved. Carre_de and Case_de_shade_sous_souris use the same grid constants, so
 * that a click finds the cell that is drawn there.
 */
#include "commands/modes/shade_window.hpp"

#include "commands/colour_range.hpp"
#include "commands/dialog.hpp"
#include "commands/modes/shade_edits.hpp"
#include "commands/modes/shade_options.hpp"
#include "common/numbers.hpp"
#include "core/screen/drivers.hpp"
#include "core/ui/colour_pick.hpp"
#include "core/ui/palette_grid.hpp"
#include "core/ui/scroller.hpp"
#include "drawing/shade_tables.hpp"

namespace {

// 64 cells of 4 units give the width of 256. Eight rows 7 apart, the last without its tag strip,
// give 7 * 7 + 4 = 53.
constexpr Rectangle ZONE_DES_CASES = {8, 127, 256, 53};
constexpr Rectangle APERCU_DES_BLOCS = {224, 35, 64, 48};
constexpr Rectangle RAMPE = {172, 27, 16, 64};
constexpr int COTE_CASE = 4;
constexpr int PAS_DES_LIGNES = 7;

// Cell 70 is column 6 of row 1, so its square starts at x = 8 + 6 * 4 = 32 and y = 127 + 7 = 134.
Rectangle Carre_de(int cell)
{
    return {ZONE_DES_CASES.X + cell % CASES_PAR_LIGNE * COTE_CASE,
            ZONE_DES_CASES.Y + cell / CASES_PAR_LIGNE * PAS_DES_LIGNES, COTE_CASE, COTE_CASE};
}

void Dessiner_emplacement_vide(Rectangle area)
{
    Remplir_dans_fenetre(area, CM_Clair);
    Fenetre_Afficher_cadre_bombe(area);
}

void Dessiner_les_cases()
{
    for (int cell = 0; cell < NB_CASES_SHADE; ++cell) {
        const u16 value = Liste_actuelle().Cases[cell];
        if (Case_est_vide(value))
            Dessiner_emplacement_vide(Carre_de(cell));
        else
            Remplir_dans_fenetre(Carre_de(cell), static_cast<u8>(value));
    }
}

void Tagger_shades(Intervalle selected)
{
    for (int cell = 0; cell < NB_CASES_SHADE; ++cell) {
        const bool disabled = (Liste_actuelle().Cases[cell] & CASE_DESACTIVEE) != 0;
        const bool marked = cell >= selected.Premier && cell <= selected.Dernier;
        const u8 lower = marked ? CM_Noir : disabled ? CM_Blanc : CM_Clair;
        const Rectangle square = Carre_de(cell);
        // The disabled state wins on the upper line and the selection on the lower one, so a cell
        // that is both has white above black.
        Remplir_dans_fenetre({square.X, square.Fin_Y(), COTE_CASE, 1}, disabled ? CM_Blanc : lower);
        Remplir_dans_fenetre({square.X, square.Fin_Y() + 1, COTE_CASE, 1}, lower);
    }
    // The last row's tags hang below the zone.
    Actualiser_fenetre(Elargi(ZONE_DES_CASES, 2));
}

// Drawn in screen pixels, so that a larger interface shows more of a long block.
void Shade_Blocs_degrades()
{
    const std::vector<Bloc_de_shade> blocks = Blocs_du_shade(Liste_actuelle().Cases);
    // The scaling below would read blocks[0] even with no blocks.
    if (blocks.empty()) {
        Dessiner_emplacement_vide(APERCU_DES_BLOCS);
    } else {
        const Rectangle area = Fenetre_vers_ecran(APERCU_DES_BLOCS);
        for (int y = 0; y < area.Hauteur; ++y) {
            // With 3 blocks over 48 rows, rows 0 to 15 show the first block; columns are scaled in
            // the same way.
            const Bloc_de_shade block = blocks[y * blocks.size() / area.Hauteur];
            for (int x = 0; x < area.Largeur; ++x)
                Pixel(area.X + x, area.Y + y, block[x * block.size() / area.Largeur]);
        }
    }
    Actualiser_fenetre(APERCU_DES_BLOCS);
}

void Afficher_numero(int y, bool shown, u8 colour)
{
    // The spaces wipe out a number printed earlier.
    Print_dans_fenetre(213, y, shown ? Num2str(colour, 3) : "   ");
}

void Afficher_couleur_case_selectionnee(Intervalle selected)
{
    const u16 value = Liste_actuelle().Cases[selected.Premier];
    Afficher_numero(115, selected.Unique() && !Case_est_vide(value), static_cast<u8>(value));
}

void Dessiner_le_decor()
{
    Fenetre_Afficher_cadre_creux(Elargi(RAMPE, 1));
    Fenetre_Afficher_cadre_creux(Elargi(APERCU_DES_BLOCS, 1));
    Fenetre_Afficher_cadre({5, 124, 262, 61});
    Print_dans_fenetre(268, 123, "Disbl", CM_Fonce);
    Print_dans_fenetre(272, 165, "Step", CM_Fonce);
}

} // namespace

// The controls are defined in the order of the enum, whose values the editor compares with the
// control it is given. Moving a definition without its enum entry would make a button do another's
// work.
Fenetre_de_shade::Fenetre_de_shade()
{
    Ouvrir_fenetre(310, 190, "Shade");
    Dessiner_le_decor();
    Fenetre_Definir_bouton_palette(5, 16);
    Fenetre_Definir_bouton_scroller(192, 17, 84, NB_SHADES, 1, Shade_Actuel);
    Fenetre_Definir_bouton_special(ZONE_DES_CASES);
    Definir_Annuler({207, 17, 51, 14});
    Definir_OK({261, 17, 43, 14});
    Fenetre_Definir_bouton_normal({206, 87, 27, 14}, "Cpy", 1, SDLK_c);
    Fenetre_Definir_bouton_normal({234, 87, 43, 14}, "Paste", 1, SDLK_p);
    Fenetre_Definir_bouton_normal({6, 107, 27, 14}, "Ins", SANS_SOULIGNE, SDLK_INSERT);
    Fenetre_Definir_bouton_normal({38, 107, 27, 14}, "Del", SANS_SOULIGNE, SDLK_DELETE);
    Fenetre_Definir_bouton_normal({66, 107, 43, 14}, "Blank", 1, SDLK_b);
    Fenetre_Definir_bouton_normal({110, 107, 27, 14}, "Inv", 1, SDLK_i);
    Fenetre_Definir_bouton_normal({138, 107, 27, 14}, "Swp", 1, SDLK_s);
    Fenetre_Definir_bouton_normal({274, 133, 27, 14}, "Set", SANS_SOULIGNE, SDLK_F1);
    // This Clr re-enables the selected cells, while the one on Backspace empties the whole list.
    Fenetre_Definir_bouton_normal({274, 148, 27, 14}, "Clr", SANS_SOULIGNE, SDLK_F2);
    // Kept because the step is displayed and typed through this field after the constructor has
    // ended.
    step_field = &Fenetre_Definir_bouton_saisie(274, 174, 3);
    Fenetre_Definir_bouton_normal({170, 107, 35, 14}, "Undo", 1, SDLK_u);
    Fenetre_Definir_bouton_normal({278, 87, 27, 14}, "Clr", SANS_SOULIGNE, SDLK_BACKSPACE);
    Fenetre_Definir_bouton_normal({244, 107, 60, 14}, "", SANS_SOULIGNE, SDLK_TAB);
}

void Fenetre_de_shade::Afficher_tout_le_shade(Intervalle colours, Intervalle selected) const
{
    const Curseur_masque hidden;
    // Lists are numbered from 0 inside and from 1 on screen.
    Print_dans_fenetre(210, 55, Num2str(Shade_Actuel + 1, 1));
    Dessiner_les_cases();
    Afficher_cases_selectionnees(selected);
    Shade_Blocs_degrades();
    Afficher_couleur_selectionnee(colours);
    Afficher_nombre(*step_field, Liste_actuelle().Pas);
    Afficher_mode_du_shade(250, 110, Liste_actuelle().Boucle);
}

void Fenetre_de_shade::Saisir_le_pas() const
{
    Liste_actuelle().Pas = Saisir_nombre(*step_field, Liste_actuelle().Pas, BORNES_DU_PAS);
}

void Afficher_couleur_selectionnee(Intervalle colours)
{
    const Curseur_masque hidden;
    Afficher_intervalle_de_couleurs(colours, RAMPE.Coin());
    Afficher_numero(106, colours.Unique(), colours.Premier);
}

void Afficher_cases_selectionnees(Intervalle selected)
{
    const Curseur_masque hidden;
    Tagger_shades(selected);
    Afficher_couleur_case_selectionnee(selected);
}

std::optional<int> Case_de_shade_sous_souris()
{
    const Point offset = Souris_dans_fenetre() - ZONE_DES_CASES.Coin();
    // The zone is tested first, since an offset outside it may be negative. Rows are 7 high and
    // cells fill the first 4, so remainders 4 to 6 lie on the tag strip.
    if (!Fenetre_click_dans_zone(ZONE_DES_CASES) || offset.Y % PAS_DES_LIGNES >= COTE_CASE)
        return std::nullopt;
    // An offset of (9, 15) gives row 2 and column 2, which is cell 2 * 64 + 2 = 130.
    return offset.Y / PAS_DES_LIGNES * CASES_PAR_LIGNE + offset.X / COTE_CASE;
}

std::optional<int> Attendre_click_dans_shade()
{
    const bool chosen =
        Attendre_click_sur_cible([] { return Case_de_shade_sous_souris().has_value(); });
    return chosen ? Case_de_shade_sous_souris() : std::nullopt;
}
