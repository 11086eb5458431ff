/*
 * Edits the table of gradients in a window that writes straight into Degrade_Tableau and
 * Degrade_Courant, so each change shows at once. Bouton_Degrades copies both beforehand and puts
 * them back if the user cancels. In between, Editer_les_degrades turns each event into a change of
 * the chosen gradient, and Afficher_le_degrade redraws the window when something differs. Drawing
 * the preview also loads the shown gradient as the working one.
 */
#include "commands/tools/gradient_dialog.hpp"

#include "commands/dialog.hpp"
#include "common/numbers.hpp"
#include "core/screen/drivers.hpp"
#include "core/ui/colour_pick.hpp"
#include "core/ui/palette_grid.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/text.hpp"
#include "drawing/gradient_techniques.hpp"

namespace {

// The numbers follow the order in which Disposer defines the controls, from 1 on.
enum : int { GRILLE = 1, CHOIX, MELANGE, SENS, TECHNIQUE, OK, ANNULER };

constexpr Rectangle BOUTON_DE_TECHNIQUE = {8, 92, 15, 14};
constexpr Rectangle ZONE_APERCU = {8, 112, 108, 14};

// Each technique's button shows how it passes from black to white: its even and its odd rows.
constexpr int NB_TECHNIQUES = 3;
// Each string is 11 characters long: the button's width of 15 less 2 on either side. Resizing the
// button means redrawing these pictures, as the drawing loop indexes them by pixel.
constexpr std::array<std::array<std::string_view, 2>, NB_TECHNIQUES> IMAGE_DE_TECHNIQUE = {
    {{"######.....", "######....."},
     {"####.#.#...", "###.#.#...."},
     {"##.#.#.....", "#####.#.#.."}}};

Fiche_degrade& Degrade_choisi()
{
    return Degrade_Tableau[Degrade_Courant];
}

// pimb.cfg may hold a number that is no technique.
int Technique_choisie()
{
    return Modulo(Degrade_choisi().Technique, NB_TECHNIQUES);
}

void Degrade_Dessiner_bouton_de_technique(int technique)
{
    const Rectangle picture = Elargi(BOUTON_DE_TECHNIQUE, -2);
    for (int y = 0; y < picture.Hauteur; ++y)
        for (int x = 0; x < picture.Largeur; ++x)
            Pixel_dans_fenetre(picture.X + x, picture.Y + y,
                               IMAGE_DE_TECHNIQUE[technique][y % 2][x] == '#' ? CM_Noir : CM_Blanc);
    Actualiser_fenetre(picture);
}

// Draws with the same routine as the real gradient, but sends its pixels to Pixel while on_screen
// is in scope. The total interval is the width of the area, so the offsets from 0 to width - 1 run
// through the whole gradient once.
void Degrade_Dessiner_preview(Rectangle units, int slot)
{
    const Valeur_temporaire on_screen(Traiter_pixel_de_degrade, Pixel);
    const Rectangle area = Fenetre_vers_ecran(units);
    Degrade_Charger_infos_du_tableau(slot);
    Degrade_Intervalle_total = area.Largeur;
    for (int y = area.Y; y < area.Fin_Y(); ++y)
        for (int x = area.X; x < area.Fin_X(); ++x)
            Traiter_degrade(x - area.X, x, y);
    Actualiser_fenetre(units);
}

void Afficher_le_degrade(Fiche_bouton_scroller& mix)
{
    const Fiche_degrade& gradient = Degrade_choisi();
    const Curseur_masque hidden;
    Print_dans_fenetre(215, 100, Num2str(Degrade_Courant + 1, 2));
    Tagger_intervalle_palette(gradient.Borne_inferieure, gradient.Borne_superieure);
    Print_dans_fenetre(
        12, 25, std::string{gradient.Inverse != 0 ? GLYPHE_FLECHE_GAUCHE : GLYPHE_FLECHE_DROITE});
    // The mix scroller is moved by hand because another gradient may have been chosen, with a mix
    // of its own.
    mix.Position = gradient.Melange_aleatoire;
    Fenetre_Dessiner_jauge(mix);
    Degrade_Dessiner_bouton_de_technique(Technique_choisie());
    Degrade_Dessiner_preview(ZONE_APERCU, Degrade_Courant);
}

// Returns the scroller of the mix.
Fiche_bouton_scroller& Disposer()
{
    Ouvrir_fenetre(237, 133, "Gradation menu");
    Fenetre_Definir_bouton_palette(48, 21);
    Fenetre_Definir_bouton_scroller(218, 22, 75, NB_DEGRADES, 1, Degrade_Courant);
    Fiche_bouton_scroller& mix = Fenetre_Definir_bouton_scroller(31, 22, 84, MELANGE_MAX + 1, 1, 0);
    Fenetre_Definir_bouton_normal({8, 22, 15, 14}, "", SANS_SOULIGNE, SDLK_TAB);
    Fenetre_Definir_bouton_normal(BOUTON_DE_TECHNIQUE, "", SANS_SOULIGNE, TOUCHE_SHIFT | SDLK_TAB);
    Definir_OK({178, 112, 51, 14});
    Definir_Annuler({123, 112, 51, 14});
    Print_dans_fenetre(5, 60, "MIX", CM_Fonce);
    Fenetre_Afficher_cadre_creux(Elargi(ZONE_APERCU, 1));
    Afficher_le_degrade(mix);
    return mix;
}

void Agir(int control)
{
    // This refers to the gradient chosen before the event; CHOIX changes the slot without touching
    // it.
    Fiche_degrade& gradient = Degrade_choisi();
    switch (control) {
    case CHOIX: Degrade_Courant = Au_sommet(Pile_Fenetre_Attribut2); break;
    case MELANGE: gradient.Melange_aleatoire = Au_sommet(Pile_Fenetre_Attribut2); break;
    case SENS: gradient.Inverse = gradient.Inverse == 0 ? 1 : 0; break;
    // Stepping from the reduced number also repairs one that is out of range: a stored 5 counts as
    // 2 and becomes 0.
    case TECHNIQUE: gradient.Technique = (Technique_choisie() + 1) % NB_TECHNIQUES; break;
    default: break;
    }
}

// Returns whether the user left by OK.
bool Editer_les_degrades(Fiche_bouton_scroller& mix)
{
    Choix_de_couleur pick(Derniere_palette());
    u8 anchor = 0;
    return Dialoguer({BOUTON_DEGRADES}, {OK, ANNULER}, [&](int control) {
        // The pair holds copies, taken before the event is handled, to compare with afterwards.
        // The slot is part of it, so moving to a gradient with equal contents still redraws.
        const std::pair shown(Degrade_Courant, Degrade_choisi());
        if (const auto picked = pick.Lire(control)) {
            // A new press sets the anchor, and a drag keeps it while the other end moves. Pressing
            // on 40 and dragging to 20 gives the bounds 20 and 40, so the lower one stays first
            // whichever way the drag goes; a plain click makes both equal.
            if (!pick.Glissement())
                anchor = picked->Couleur;
            Degrade_choisi().Borne_inferieure = std::min(anchor, picked->Couleur);
            Degrade_choisi().Borne_superieure = std::max(anchor, picked->Couleur);
        }
        Agir(control);
        if (shown != std::pair(Degrade_Courant, Degrade_choisi()))
            Afficher_le_degrade(mix);
    });
}

} // namespace

void Bouton_Degrades()
{
    // The whole table is copied, as several gradients may be edited before the window closes.
    const auto kept_table = Degrade_Tableau;
    const int kept_slot = Degrade_Courant;
    if (!Editer_les_degrades(Disposer())) {
        Degrade_Tableau = kept_table;
        Degrade_Courant = kept_slot;
        // The preview left the abandoned gradient loaded, so the restored one must be loaded
        // again. After OK this is not needed: the last redraw loaded the chosen slot.
        Degrade_Charger_infos_du_tableau(Degrade_Courant);
    }
    Desenclencher_bouton(BOUTON_DEGRADES);
}
