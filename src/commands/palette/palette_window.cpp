/*
 * Draws the palette editor's window and keeps its display in step with the palette. The
 * constructor lays out the controls; Afficher_selection then records the selection that later
 * redraws of the sample box reuse, so it should come before Afficher_echantillon or Rafraichir.
 * The reduction target and its preset live outside the object and outlast the window. The two free
 * functions count the picture's colours and pass picture and screen through an index table.
 */
#include "commands/palette/palette_window.hpp"

#include "commands/colour_range.hpp"
#include "commands/dialog.hpp"
#include "common/numbers.hpp"
#include "core/state/magnifier.hpp"
#include "core/ui/colour_choice.hpp"
#include "core/ui/cursor_shape.hpp"
#include "core/ui/palette_grid.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/text.hpp"
#include "core/ui/text_entry.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/whole_picture.hpp"

namespace {

// All are three characters wide; std::stoi skips the spaces, so " 64" reads as 64.
constexpr std::array Libelle_reduction_palette = {"128", " 64", " 32", " 16", "  8", "  4", "  2"};
constexpr Rectangle BOITE_DE_COULEUR = {260, 89, 24, 72};
constexpr Point COIN_DE_LA_RAMPE = {264, 93};

int reduction_target = NB_COULEURS;
int reduction_preset = 0;

void Dessiner_le_decor()
{
    Fenetre_Afficher_cadre({173, 67, 121, 116});
    Fenetre_Afficher_cadre({128, 16, 91, 39});
    Fenetre_Afficher_cadre({221, 16, 73, 39});
    Fenetre_Afficher_cadre_creux(Elargi(BOITE_DE_COULEUR, 1));
    Print_dans_fenetre(129, 58, "Color number:", CM_Fonce);
    Print_dans_fenetre(241, 41, "to", CM_Fonce);
    Dessiner_zigouigoui(263, 74, CM_Blanc, -1);
    Dessiner_zigouigoui(280, 74, CM_Blanc, 1);
    Dessiner_zigouigoui(263, 165, CM_Fonce, -1);
    Dessiner_zigouigoui(280, 165, CM_Fonce, 1);
}

// The four spaces after a single colour wipe the arrow and second number that a range left there.
std::string Numeros_de(Intervalle range)
{
    const std::string first = Num2str(range.Premier, 3);
    return range.Unique() ? first + "    "
                          : first + GLYPHE_FLECHE_DROITE + Num2str(range.Dernier, 3);
}

} // namespace

Fenetre_de_palette::Fenetre_de_palette()
{
    Ouvrir_fenetre(299, 188, "Palette");
    Dessiner_le_decor();
    // Controls are numbered in the order of their definition, which must match the enum in the
    // header: the grid is 1, the three gauges are 2 to 4, "Default" is 5. A control added in the
    // middle shifts those that follow.
    Fenetre_Definir_bouton_palette(5, 79);
    Jauges.Definir();
    Fenetre_Definir_bouton_normal({6, 17, 59, 14}, "Default", 3, SDLK_f);
    Fenetre_Definir_bouton_normal({66, 17, 29, 14}, "Gry", 1, SDLK_g);
    Fenetre_Definir_bouton_normal({66, 47, 29, 14}, "Swp", 1, SDLK_s);
    Fenetre_Definir_bouton_normal({6, 47, 59, 14}, "X-Swap", 1, SDLK_x);
    Fenetre_Definir_bouton_normal({66, 32, 29, 14}, "Cpy", 1, SDLK_c);
    Fenetre_Definir_bouton_normal({6, 32, 59, 14}, "Spread", 4, SDLK_e);
    Fenetre_Definir_bouton_normal({239, 20, 51, 14}, "Reduce", 1, SDLK_r);
    Fenetre_Definir_bouton_normal({6, 168, 35, 14}, "Undo", 1, SDLK_u);
    Definir_Annuler({62, 168, 51, 14});
    Definir_OK({117, 168, 51, 14});
    Fenetre_Definir_bouton_normal({132, 20, 83, 14}, "Used: ???", 4, SDLK_d);
    Fenetre_Definir_bouton_normal({132, 37, 83, 14}, "Zap unused", SANS_SOULIGNE, SDLK_DELETE);
    Fenetre_Definir_bouton_scroller(225, 20, 31, Libelle_reduction_palette.size(), 1,
                                    reduction_preset);
    Fenetre_Definir_bouton_normal({266, 74, 12, 11}, "+", SANS_SOULIGNE, SDLK_KP_PLUS);
    Fenetre_Definir_bouton_normal({266, 165, 12, 11}, "-", SANS_SOULIGNE, SDLK_KP_MINUS);
    Fenetre_Definir_bouton_normal({96, 17, 29, 14}, "Neg", 1, SDLK_n);
    Fenetre_Definir_bouton_normal({66, 62, 29, 14}, "Inv", 1, SDLK_i);
    Fenetre_Definir_bouton_normal({6, 62, 59, 14}, "X-Inv.", 5, SDLK_v);
    target_field = &Definir_champ_numerique(263, 39, 3, reduction_target);
    Fenetre_Definir_bouton_normal({96, 32, 29, 14}, "HSV", 1, SDLK_h);
    Fenetre_Definir_bouton_normal({96, 47, 29, 14}, "Srt", 1, SDLK_o);
}

void Fenetre_de_palette::Afficher_selection(Intervalle selection, const Fiche_palette& palette)
{
    const Curseur_masque hidden;
    // Set before Afficher_echantillon, which draws whatever shown holds.
    shown = selection;
    Print_dans_fenetre(237, 58, Numeros_de(selection));
    Afficher_echantillon();
    Jauges.Afficher_les_jauges(selection, palette);
}

void Fenetre_de_palette::Afficher_echantillon() const
{
    const Curseur_masque hidden;
    // The fill wipes the earlier ramp. The new one starts 4 pixels inside the box, and the screen
    // is updated once both are drawn.
    Remplir_dans_fenetre(BOITE_DE_COULEUR, Back_color);
    Afficher_intervalle_de_couleurs(shown, COIN_DE_LA_RAMPE);
    Actualiser_fenetre(BOITE_DE_COULEUR);
}

void Fenetre_de_palette::Rafraichir(const Fiche_palette& palette) const
{
    const Curseur_masque hidden;
    Calculer_couleurs_menu_optimales(palette);
    Remapper_ecran_apres_changement_couleurs_menu();
    // The recolouring cannot tell a sample of an entry from the interface drawn in that entry.
    Fenetre_Dessiner_bouton_palette(Derniere_palette());
    Afficher_echantillon();
}

int Fenetre_de_palette::Cible_de_reduction()
{
    return reduction_target;
}

void Fenetre_de_palette::Suivre_la_reduction_predefinie() const
{
    reduction_preset = Au_sommet(Pile_Fenetre_Attribut2);
    // Position 0 gives 128, position 6 gives 2. The preset must stay within the labels, since it
    // indexes them.
    reduction_target = std::stoi(Libelle_reduction_palette[reduction_preset]);
    Afficher_nombre(*target_field, reduction_target);
}

void Fenetre_de_palette::Saisir_la_cible_de_reduction() const
{
    // From 2 to NB_COULEURS, which respects the minimum of 1 that Reduce_palette needs. The preset
    // is left as it was.
    reduction_target = Saisir_nombre(*target_field, reduction_target, {2, NB_COULEURS});
}

int Compter_nb_couleurs_utilisees(Histogramme& counts)
{
    const Curseur_provisoire busy(FORME_CURSEUR_ATTENTE);
    const int used = Palette_Compter_nb_couleurs_utilisees(counts);
    const Curseur_masque hidden;
    Print_dans_fenetre(186, 23, Num2str(used, 3));
    return used;
}

void Remap_image_HIGH(const Table_de_couleurs& table)
{
    Remapper_image_courante(table);
    const Curseur_masque hidden;
    const Hors_fenetre outside;
    // The screen's pixels go through the table once for each view; the zoomed one counts only
    // while the magnifier is on.
    Remap_zone_HIGH(Dans_la_vue_normale(Zone_image()), table);
    if (Loupe_Mode)
        Remap_zone_HIGH(Dans_la_vue_zoomee(Zone_image()), table);
}
