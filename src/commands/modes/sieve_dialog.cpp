/*
 * Shows the sieve's pattern enlarged for editing, next to a preview, and lets the user change it
 * until OK or Cancel. Dialoguer passes controls to Agir, which applies the edit to the global
 * pattern at once and redraws it only when the pattern or its size differs from before.
 * Bouton_Trame_Menu holds a copy from before the window opened and restores it on Cancel. A change
 * of the paintbrush's shape is put off until the dialog has ended.
 */
#include "commands/modes/sieve_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/sieve_edits.hpp"
#include "common/numbers.hpp"
#include "core/screen/drivers.hpp"
#include "core/ui/text.hpp"
#include "drawing/paintbrush_shapes.hpp"
#include "drawing/sieve.hpp"

#include <tuple>

namespace {

struct Fleche {
    Point Direction;
    char Glyphe;
    u16 Raccourci;
};

constexpr int NB_FLECHES = 4;
// Both sets of arrow buttons are defined from this table, so its order gives the meaning of their
// control numbers.
constexpr std::array<Fleche, NB_FLECHES> FLECHES = {{{{0, -1}, GLYPHE_FLECHE_HAUT, SDLK_UP},
                                                     {{0, 1}, GLYPHE_FLECHE_BAS, SDLK_DOWN},
                                                     {{-1, 0}, GLYPHE_FLECHE_GAUCHE, SDLK_LEFT},
                                                     {{1, 0}, GLYPHE_FLECHE_DROITE, SDLK_RIGHT}}};

// Follows the order of definition in Disposer. The arrows take 8 to 11 and 13 to 16, with the fill
// button at 12 between them, and the presets start at 17.
enum : int {
    EDITEUR = 1,
    ANNULER,
    OK,
    EFFACER,
    INVERSER,
    DEPUIS_LA_BROSSE,
    VERS_LA_BROSSE,
    FLECHES_DE_TAILLE,
    REMPLISSAGE = FLECHES_DE_TAILLE + NB_FLECHES,
    FLECHES_DE_DEFILEMENT,
    TRAMES_PREDEFINIES = FLECHES_DE_DEFILEMENT + NB_FLECHES
};

constexpr int COTE_CASE = 5; // with the lines on its right and below
constexpr Rectangle ZONE_EDITEUR = {143, 69, COTE_TRAME* COTE_CASE, COTE_TRAME* COTE_CASE};
constexpr Rectangle ZONE_APERCU = {230, 78, 51, 71};
constexpr Rectangle BOUTON_DE_REMPLISSAGE = {109, 126, 11, 11};

// What Clear and a new row or column are made of. It outlasts the window.
bool fill_value = false;

u8 Couleur_de_case(bool set)
{
    return set ? CM_Blanc : CM_Noir;
}

// Holds copies, so a result can be compared with the pattern later or put back.
auto Etat_de_la_trame()
{
    return std::tuple(Trame, Trame_Largeur, Trame_Hauteur);
}

void Dessiner_trame_zoomee()
{
    // Cells beyond the current width and height keep this light colour.
    Remplir_dans_fenetre(ZONE_EDITEUR, CM_Clair);
    Parcourir_trame([](int column, int row) {
        const int x = ZONE_EDITEUR.X + column * COTE_CASE;
        const int y = ZONE_EDITEUR.Y + row * COTE_CASE;
        // The square drawn over this one is a unit smaller, so the dark colour stays visible on
        // the right and below as grid lines.
        Remplir_dans_fenetre({x, y, COTE_CASE, COTE_CASE}, CM_Fonce);
        Remplir_dans_fenetre({x, y, COTE_CASE - 1, COTE_CASE - 1},
                             Couleur_de_case(Effet_Trame(column, row)));
    });

    // The preview is at the picture's scale, not at the interface's.
    const Rectangle preview = Fenetre_vers_ecran(ZONE_APERCU);
    // The sieve is read at screen coordinates, so the preview lines up with the screen's origin
    // and not with its own corner.
    for (int y = preview.Y; y < preview.Fin_Y(); ++y)
        for (int x = preview.X; x < preview.Fin_X(); ++x)
            Pixel(x, y, Couleur_de_case(Effet_Trame(x, y)));
}

void Mettre_a_jour_trame()
{
    const Curseur_masque hidden;
    Print_dans_fenetre(71, 120, Num2str(Trame_Largeur, 2));
    Print_dans_fenetre(71, 136, Num2str(Trame_Hauteur, 2));
    Dessiner_trame_zoomee();
    Actualiser_fenetre(Englobant(ZONE_EDITEUR, ZONE_APERCU));
}

void Afficher_le_remplissage()
{
    const Curseur_masque hidden;
    Remplir_dans_fenetre(Elargi(BOUTON_DE_REMPLISSAGE, -2), Couleur_de_case(fill_value));
    Actualiser_fenetre(BOUTON_DE_REMPLISSAGE);
}

// Four buttons around the place of a fifth.
void Definir_les_fleches(Rectangle middle, u16 modifier)
{
    for (const Fleche& arrow : FLECHES) {
        Rectangle area = middle;
        // One unit is left between buttons: around x = 109 with a width of 11, the right arrow
        // starts at 121 and the left one at 97.
        area.X += arrow.Direction.X * (middle.Largeur + 1);
        area.Y += arrow.Direction.Y * (middle.Hauteur + 1);
        // A single char has no terminator, so its length is given too.
        Fenetre_Definir_bouton_normal(area, {&arrow.Glyphe, 1}, SANS_SOULIGNE,
                                      modifier | arrow.Raccourci);
    }
}

void Dessiner_trames_predefinies()
{
    for (int preset = 0; preset < NB_TRAMES_PREDEFINIES; ++preset) {
        // The 4 extra units leave a border of 2 on each side of the pattern.
        const Rectangle button = {8 + 23 * preset, 20, COTE_TRAME + 4, COTE_TRAME + 4};
        Fenetre_Definir_bouton_normal(button, "", SANS_SOULIGNE, SDLK_F1 + preset);
        for (int y = 0; y < COTE_TRAME; ++y)
            for (int x = 0; x < COTE_TRAME; ++x)
                Pixel_dans_fenetre(button.X + 2 + x, button.Y + 2 + y,
                                   Couleur_de_case(Case_de_trame_predefinie(preset, x, y) != 0));
    }
}

void Disposer()
{
    Ouvrir_fenetre(290, 179, "Sieve");
    Fenetre_Afficher_cadre({7, 65, 130, 43});
    Fenetre_Afficher_cadre({7, 110, 130, 43});
    Fenetre_Afficher_cadre_creux(Elargi(ZONE_EDITEUR, 1));
    Fenetre_Afficher_cadre_creux(Elargi(ZONE_APERCU, 1));
    Ecrire_les_libelles(
        {{228, 68, "Preview"}, {27, 83, "Scroll"}, {23, 120, "Width:"}, {15, 136, "Height:"}});

    Fenetre_Definir_bouton_special(ZONE_EDITEUR);
    Definir_Annuler({175, 157, 51, 14});
    Definir_OK({230, 157, 51, 14});
    Fenetre_Definir_bouton_normal({8, 157, 51, 14}, "Clear", 1, SDLK_c);
    Fenetre_Definir_bouton_normal({63, 157, 51, 14}, "Invert", 1, SDLK_i);
    Fenetre_Definir_bouton_normal({8, 46, 131, 14}, "Get from brush", 1, SDLK_g);
    Fenetre_Definir_bouton_normal({142, 46, 139, 14}, "Transfer to brush", 1, SDLK_t);
    Definir_les_fleches(BOUTON_DE_REMPLISSAGE, TOUCHE_SHIFT);
    Fenetre_Definir_bouton_normal(BOUTON_DE_REMPLISSAGE, "", SANS_SOULIGNE, SDLK_INSERT);
    Definir_les_fleches({109, 81, 11, 11}, 0);
    Dessiner_trames_predefinies();

    Afficher_le_remplissage();
    Mettre_a_jour_trame();
}

void Peindre_la_case_sous_souris()
{
    const Point unit = Souris_dans_fenetre() - ZONE_EDITEUR.Coin();
    const Point cell = {unit.X / COTE_CASE, unit.Y / COTE_CASE};
    // The zone has room for the largest pattern, so clicks outside the current size must be
    // ignored. A button other than the left one clears the cell.
    if (cell.X < Trame_Largeur && cell.Y < Trame_Hauteur)
        Case_de_trame(cell.X, cell.Y) = Mouse_K == CLIC_GAUCHE ? 1 : 0;
}

void Agir_sur_une_serie(int control)
{
    // The bases are tested from the highest down, as a preset's number also exceeds the other two.
    // Control 15 is 15 - 13 = 2, the left scroll arrow; numbers below 8 do nothing here.
    if (control >= TRAMES_PREDEFINIES)
        Copier_trame_predefinie(control - TRAMES_PREDEFINIES);
    else if (control >= FLECHES_DE_DEFILEMENT)
        Faire_defiler_trame(FLECHES[control - FLECHES_DE_DEFILEMENT].Direction);
    else if (control >= FLECHES_DE_TAILLE)
        Redimensionner_trame(FLECHES[control - FLECHES_DE_TAILLE].Direction, fill_value ? 1 : 0);
}

void Agir(int control)
{
    const auto shown = Etat_de_la_trame();
    switch (control) {
    case EDITEUR: Peindre_la_case_sous_souris(); break;
    case EFFACER: Trame.fill(fill_value ? 1 : 0); break;
    case INVERSER: Inverser_trame(); break;
    case DEPUIS_LA_BROSSE: Prendre_trame_dans_la_brosse(); break;
    case VERS_LA_BROSSE: Transferer_trame_dans_la_brosse(); break;
    case REMPLISSAGE:
        fill_value = !fill_value;
        Afficher_le_remplissage();
        break;
    default: Agir_sur_une_serie(control); break;
    }
    if (Etat_de_la_trame() != shown)
        Mettre_a_jour_trame();
}

} // namespace

void Bouton_Trame_Menu()
{
    const auto kept = Etat_de_la_trame();
    Disposer();

    bool new_brush = false;
    const bool accepted = Dialoguer({BOUTON_EFFETS, "SIEVE"}, {OK, ANNULER}, [&](int control) {
        Agir(control);
        // Stays true once set. Cancel restores the pattern but not the brush, so the shape changes
        // in both cases.
        new_brush = new_brush || control == VERS_LA_BROSSE;
    });

    // Only now, since the window may have covered the toolbar's picture of the paintbrush.
    if (new_brush)
        Changer_la_forme_du_pinceau(FORME_PINCEAU_BROSSE_COULEUR);
    if (accepted)
        Trame_Mode = true;
    else
        std::tie(Trame, Trame_Largeur, Trame_Hauteur) = kept;
}
