/*
 * Redraws the picture area from the current offsets and sizes, which Recadrer_les_vues must have
 * made consistent beforehand. Afficher_ecran paints the normal view and its margins, then, with
 * the magnifier on, the split bar and the magnified view, and flushes everything once.
 * Mettre_Ecran_A_Jour serves small changes already drawn: it maps one picture rectangle into each
 * view and flushes the results.
 */
#include "core/view/screen_update.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/drivers.hpp"
#include "core/screen/surface.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/view/view_geometry.hpp"

namespace {

constexpr u8 COULEUR_DES_MARGES = 0;

// `shown` starts at the view's top-left corner, and the view ends at column `right`.
void Afficher_marges(Rectangle shown, int right)
{
    // The right strip takes the full height and the lower one only the width of `shown`, so they
    // do not overlap. For a picture of 200 x 100 in a view of 320 x 180, they are 120 x 180 and
    // 200 x 80.
    Block({shown.Fin_X(), 0, right - shown.Fin_X(), Menu_Ordonnee}, COULEUR_DES_MARGES);
    Block({shown.X, shown.Hauteur, shown.Largeur, Menu_Ordonnee - shown.Hauteur},
          COULEUR_DES_MARGES);
}

void Afficher_barre_de_split()
{
    struct Colonne {
        u8 Haut, Corps, Bas;
    };
    const std::array<Colonne, LARGEUR_BARRE_SPLIT> columns = {{{CM_Noir, CM_Noir, CM_Noir},
                                                               {CM_Blanc, CM_Blanc, CM_Clair},
                                                               {CM_Blanc, CM_Clair, CM_Fonce},
                                                               {CM_Blanc, CM_Clair, CM_Fonce},
                                                               {CM_Clair, CM_Fonce, CM_Fonce},
                                                               {CM_Noir, CM_Noir, CM_Noir}}};
    // After LARGEUR_BARRE_SPLIT steps, x reaches Principal_X_Zoom, where Calculer_split starts the
    // magnified view.
    int x = Principal_Split;
    for (const Colonne column : columns) {
        // The body covers the full height, so the top and bottom cells must be drawn after it.
        Block({x, 0, Menu_Facteur_X, Menu_Ordonnee}, column.Corps);
        Block({x, 0, Menu_Facteur_X, Menu_Facteur_Y}, column.Haut);
        Block({x, Menu_Ordonnee - Menu_Facteur_Y, Menu_Facteur_X, Menu_Facteur_Y}, column.Bas);
        x += Menu_Facteur_X;
    }
}

void Afficher_pointilles(Rectangle line)
{
    // The colour depends on the picture position, so the dots keep their place on the picture when
    // it scrolls, and the two limits alternate correctly where they meet.
    for (int y = line.Y; y < line.Fin_Y(); ++y)
        for (int x = line.X; x < line.Fin_X(); ++x)
            Pixel_Preview(x, y, (x + y) % 2 != 0 ? CM_Blanc : CM_Noir);
    Mettre_Ecran_A_Jour(line);
}

} // namespace

void Mettre_Ecran_A_Jour(Rectangle picture_area)
{
    UpdateRect(Dans_la_vue_normale(picture_area));
    if (Loupe_Mode)
        UpdateRect(Dans_la_vue_zoomee(picture_area));
}

void Afficher_ecran()
{
    // Lives until the function returns, which keeps the cursor hidden through the drawing and the
    // flush.
    const Curseur_masque hidden;
    const Rectangle normal = Dans_la_vue_normale(Zone_image());
    Display_screen(normal.Largeur, normal.Hauteur);
    Afficher_marges(normal, Largeur_vue_normale());
    if (Loupe_Mode) {
        Afficher_barre_de_split();
        const Rectangle magnified = Dans_la_vue_zoomee(Zone_image());
        Display_zoomed_screen(magnified.Largeur, magnified.Hauteur);
        Afficher_marges(magnified, Largeur_ecran);
    }
    if (Config.Limites_visibles)
        Afficher_limites_de_l_image();
    UpdateRect({0, 0, Largeur_ecran, Menu_Ordonnee});
}

void Afficher_limites_de_l_image()
{
    const Rectangle shown = Limites_de_dessin();
    const bool lower = Principal_Hauteur_image < Menu_Ordonnee;
    // The extra pixel fills the corner between both lines. A picture of 200 x 100 gets column 200
    // from row 0 to 100, then row 100 from column 0 to 199.
    if (Principal_Largeur_image < Largeur_vue_normale())
        Afficher_pointilles({Principal_Largeur_image, shown.Y, 1, shown.Hauteur + (lower ? 1 : 0)});
    if (lower)
        Afficher_pointilles({shown.X, Principal_Hauteur_image, shown.Largeur, 1});
}
