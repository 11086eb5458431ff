/*
 * Paints the toolbar picture in layers: a black ground, the status line and spacers, the icons,
 * then the button frames. Icons come from the sheet by name and must fit their button's geometry
 * exactly, or an error is thrown. Later layers overwrite earlier ones, so the order of the steps
 * matters.
 */
#include "toolbar.hpp"

#include "core/state/graphics.hpp"
#include "core/ui/toolbar_layout.hpp"

#include <cstdlib>

namespace {

// Starting at x 17 with width LARGEUR_MENU - 17, it ends at the menu's right edge.
constexpr Rectangle LIGNE_D_ETAT = {17, 35, LARGEUR_MENU - 17, 9};
constexpr Rectangle ENTRETOISES[] = {{102, 1, 3, 33}, {157, 1, 3, 33}, {233, 1, 3, 33}};
constexpr Couleurs_de_relief RELIEF = {ENCRE_BLANCHE, ENCRE_FONCEE, ENCRE_CLAIRE};

struct Icone {
    int Bouton; // of a split button, the upper half: one picture serves both
    const char* Nom;
};

constexpr Icone ICONES[] = {
    {BOUTON_PINCEAUX, "paintbrush"},
    {BOUTON_AJUSTER, "adjust"},
    {BOUTON_DESSIN, "freehand"},
    {BOUTON_COURBES, "curve-3"},
    {BOUTON_LIGNES, "line"},
    {BOUTON_SPRAY, "spray"},
    {BOUTON_FILL, "fill"},
    {BOUTON_POLYGONES, "polygons"},
    {BOUTON_RECTANGLE_VIDE, "rectangles"},
    {BOUTON_CERCLE_VIDE, "circles"},
    {BOUTON_RECTANGLE_DEGRADE, "gradient/menu"},
    {BOUTON_CERCLE_DEGRADE, "sphere"},
    {BOUTON_BROSSE, "grab/lasso"},
    {BOUTON_BRUSH_FX, "brush-effects"},
    {BOUTON_EFFETS, "modes"},
    {BOUTON_TEXTE, "text"},
    {BOUTON_LOUPE, "magnifier"},
    {BOUTON_PIPETTE, "pipette"},
    {BOUTON_RESOL, "screen"},
    {BOUTON_PAGE, "spare"},
    {BOUTON_SAVE, "save/load"},
    {BOUTON_SETTINGS, "settings"},
    {BOUTON_CLEAR, "clear"},
    {BOUTON_AIDE, "help"},
    {BOUTON_UNDO, "undo"},
    {BOUTON_KILL, "kill"},
    {BOUTON_QUIT, "quit"},
    {BOUTON_PALETTE, "palette"},
    {BOUTON_PAL_LEFT, "scroll"},
    {BOUTON_CACHER_MENU, "hide"},
};

// The two diagonal frames of a split button, and the gap between them, pass through its icon.
void Verifier_diagonale(const Dessin& icon)
{
    for (int y = 0; y < icon.Hauteur; ++y)
        for (int x = 0; x < icon.Largeur; ++x) {
            // True on three neighbouring diagonals running from top right to bottom left. With a
            // width of 5, row 1 must be transparent at x 2, 3 and 4, where x + y is 3 to 5.
            const bool on_diagonal = std::abs(x + y - (icon.Largeur - 1)) <= 1;
            if (on_diagonal != (icon.Lire(x, y) == ENCRE_TRANSPARENTE))
                throw Erreur_de_source({icon.Origine.Fichier, icon.Origine.Ligne + 1 + y},
                                       "a split button's diagonal, and nothing else, must be '/'");
        }
}

void Poser_icone(Dessin& toolbar, const Planche& icons, Icone entry)
{
    const Place_de_bouton place = PLACE_BOUTON[entry.Bouton];
    const bool split = place.Forme == FORME_BOUTON_TRIANGLE_HAUT_GAUCHE;
    // Relies on the lower half directly following the upper one in PLACE_BOUTON; the icon then
    // spans both zones.
    const Rectangle cell =
        split ? Englobant(place.Zone, PLACE_BOUTON[entry.Bouton + 1].Zone) : place.Zone;
    const Rectangle face = Elargi(cell, -1);
    const Dessin& icon = icons.Trouver(entry.Nom, face.Largeur, face.Hauteur);
    if (split)
        Verifier_diagonale(icon);
    toolbar.Poser(icon, face.Coin(), ENCRE_TRANSPARENTE);
}

} // namespace

Dessin Dessiner_barre_d_outils(const Planche& icons)
{
    Dessin toolbar(LARGEUR_MENU, HAUTEUR_MENU, ENCRE_NOIRE);
    toolbar.Remplir(LIGNE_D_ETAT, ENCRE_CLAIRE);
    for (const Rectangle spacer : ENTRETOISES)
        toolbar.Remplir(spacer, ENCRE_FONCEE);
    for (const Icone entry : ICONES)
        Poser_icone(toolbar, icons, entry);
    // Runs over every button place, not just those in ICONES, and after the icons so that the
    // frames land on top of them.
    for (const Place_de_bouton place : PLACE_BOUTON)
        Parcourir_cadre_de_bouton(place, RELIEF,
                                  [&](int x, int y, u8 colour) { toolbar(x, y) = colour; });
    return toolbar;
}
