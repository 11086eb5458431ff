/*
 * Keeps the offsets, sizes and limits of the normal and magnified views consistent, and converts
 * between picture and screen positions. The state is shared in global variables, and
 * Recadrer_les_vues recomputes it in order of dependence: split and magnifier size, offsets,
 * drawing functions, limits, then the paintbrush position. The conversions and limit rectangles
 * only read these values, so they are right only after that update. With the magnifier on, its
 * offset leads and the normal view is centred on it.
 */
#include "core/view/view_geometry.hpp"

#include "common/numbers.hpp"
#include "core/screen/drivers.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/input.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/paintbrush.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"

namespace {

constexpr int LARGEUR_MIN_LOUPE = 3; // the magnified view shows more picture pixels than this

// Rounds to the nearest grid line, and upwards from halfway. With a step of 8 and an origin of 2,
// 13 gives 10 and 14 gives 18. The step must not be 0.
int Sur_la_grille(int position, int step, int origin)
{
    return origin + step * ((position + step / 2 - origin) / step);
}

} // namespace

Rectangle Zone_image()
{
    return {0, 0, Principal_Largeur_image, Principal_Hauteur_image};
}

Rectangle Limites_de_dessin()
{
    // The limits are inclusive, hence the + 1.
    return {Limite_Gauche, Limite_Haut, Limite_Droite - Limite_Gauche + 1,
            Limite_Bas - Limite_Haut + 1};
}

// Meaningful only with the magnifier on, as Calculer_limites leaves the zoom limits alone
// otherwise.
Rectangle Limites_de_dessin_zoom()
{
    return {Limite_Gauche_Zoom, Limite_Haut_Zoom, Limite_Droite_Zoom - Limite_Gauche_Zoom + 1,
            Limite_Bas_Zoom - Limite_Haut_Zoom + 1};
}

Rectangle Zone_visible()
{
    return Rectangle_entre({Limite_Gauche, Limite_Haut},
                           {Limite_visible_Droite, Limite_visible_Bas});
}

int Largeur_vue_normale()
{
    return Loupe_Mode ? Principal_Split : Largeur_ecran;
}

Rectangle Dans_la_vue_normale(Rectangle picture_area)
{
    picture_area.X -= Principal_Decalage_X;
    picture_area.Y -= Principal_Decalage_Y;
    return Intersection(picture_area, {0, 0, Largeur_vue_normale(), Menu_Ordonnee});
}

Rectangle Dans_la_vue_zoomee(Rectangle picture_area)
{
    // With a factor of 4, an offset of 10 and the view starting at 168, picture columns 12 to 14
    // become 12 screen pixels from 176.
    const Rectangle magnified = {
        Principal_X_Zoom + (picture_area.X - Loupe_Decalage_X) * Loupe_Facteur,
        (picture_area.Y - Loupe_Decalage_Y) * Loupe_Facteur, picture_area.Largeur * Loupe_Facteur,
        picture_area.Hauteur * Loupe_Facteur};
    return Intersection(magnified,
                        {Principal_X_Zoom, 0, Largeur_ecran - Principal_X_Zoom, Menu_Ordonnee});
}

bool Souris_sur_l_image()
{
    const bool on_bar = Loupe_Mode && Mouse_X >= Principal_Split && Mouse_X < Principal_X_Zoom;
    return Mouse_Y < Menu_Ordonnee && !on_bar;
}

// The magnified view always takes a whole number of picture columns and ends at the right edge of
// the screen, so its start moves only in steps of the factor. The first loop's test is another
// form of "the normal view is narrower, in pixels, than the number of magnified columns".
void Calculer_split()
{
    const int bar = LARGEUR_BARRE_SPLIT * Menu_Facteur_X;
    const int wanted = Round(static_cast<float>(Largeur_ecran) * Principal_Proportion_split);
    // Adding half the factor rounds to the nearest column count. For a screen of 320, a factor of
    // 4 and a wanted start of 254, this gives 17 columns and a start of 252.
    const int columns = (Largeur_ecran + Loupe_Facteur / 2 - wanted) / Loupe_Facteur;
    Principal_X_Zoom = Largeur_ecran - Loupe_Facteur * columns;

    // The normal view must be able to show all that the magnified one does.
    while ((Principal_X_Zoom - bar) * (Loupe_Facteur + 1) < Largeur_ecran - bar)
        Principal_X_Zoom += Loupe_Facteur;
    // Runs last, so the minimum width of the magnified view wins over the condition above. On a
    // screen of 320 with a factor of 4, the start ends below 308.
    while (Principal_X_Zoom >= Largeur_ecran - LARGEUR_MIN_LOUPE * Loupe_Facteur)
        Principal_X_Zoom -= Loupe_Facteur;
    Principal_Split = Principal_X_Zoom - bar;
}

int Decalage_borne(int offset, int view_size, int picture_size)
{
    // Max comes last so that a picture smaller than the view gives 0: a view of 320 on a picture
    // of 200 yields -120 first. On a picture of 500, an offset of 300 becomes 180.
    return Max(0, Min(offset, picture_size - view_size));
}

void Calculer_donnees_loupe()
{
    Calculer_split();
    // Divides without remainder, thanks to Calculer_split.
    Loupe_Largeur = (Largeur_ecran - Principal_X_Zoom) / Loupe_Facteur;
    Loupe_Hauteur = Round_div_max(Menu_Ordonnee, Loupe_Facteur);
    if (Loupe_Mode)
        Loupe_Decalage_X = Decalage_borne(Loupe_Decalage_X, Loupe_Largeur, Principal_Largeur_image);
}

int Indice_facteur_loupe()
{
    const auto* found = std::find(FACTEUR_ZOOM.begin(), FACTEUR_ZOOM.end(), Loupe_Facteur);
    // A factor absent from the table gives the table's size, which is not a valid index.
    return static_cast<int>(found - FACTEUR_ZOOM.begin());
}

void Changer_facteur_loupe(int index)
{
    // Must be read before the factor changes, since the next calls replace the sizes it depends
    // on.
    const Point centre = {Loupe_Decalage_X + Loupe_Largeur / 2,
                          Loupe_Decalage_Y + Loupe_Hauteur / 2};
    Loupe_Facteur = FACTEUR_ZOOM[index];
    Calculer_donnees_loupe();
    if (Loupe_Mode) {
        // Replaces the offset just bounded by Calculer_donnees_loupe; Recadrer_les_vues bounds it
        // again. An offset of 100 with 40 columns has its centre at 120, so 20 columns start at
        // 110.
        Loupe_Decalage_X = centre.X - Loupe_Largeur / 2;
        Loupe_Decalage_Y = centre.Y - Loupe_Hauteur / 2;
    }
    Recadrer_les_vues();
}

void Recadrer_ecran_par_rapport_au_zoom()
{
    Principal_Decalage_X =
        Decalage_borne(Loupe_Decalage_X + Loupe_Largeur / 2 - Principal_Split / 2, Principal_Split,
                       Principal_Largeur_image);
    Principal_Decalage_Y = Decalage_borne(Loupe_Decalage_Y + Loupe_Hauteur / 2 - Menu_Ordonnee / 2,
                                          Menu_Ordonnee, Principal_Hauteur_image);
}

void Calculer_limites()
{
    Limite_Haut = Principal_Decalage_Y;
    Limite_Gauche = Principal_Decalage_X;
    // The visible limits may pass the picture's edge; the drawing limits below stop at its last
    // pixel.
    Limite_visible_Bas = Limite_Haut + Menu_Ordonnee - 1;
    Limite_visible_Droite = Limite_Gauche + Largeur_vue_normale() - 1;
    Limite_Bas = Min(Limite_visible_Bas, Principal_Hauteur_image - 1);
    Limite_Droite = Min(Limite_visible_Droite, Principal_Largeur_image - 1);
    if (!Loupe_Mode)
        return;
    Limite_Haut_Zoom = Loupe_Decalage_Y;
    Limite_Gauche_Zoom = Loupe_Decalage_X;
    Limite_visible_Bas_Zoom = Loupe_Decalage_Y + Loupe_Hauteur - 1;
    Limite_visible_Droite_Zoom = Loupe_Decalage_X + Loupe_Largeur - 1;
    Limite_Bas_Zoom = Min(Limite_visible_Bas_Zoom, Principal_Hauteur_image - 1);
    Limite_Droite_Zoom = Min(Limite_visible_Droite_Zoom, Principal_Largeur_image - 1);
}

void Calculer_coordonnees_pinceau()
{
    if (Loupe_Mode && Mouse_X >= Principal_X_Zoom) {
        // All the screen pixels of one magnified pixel give the same position: with a factor of 4,
        // those 4 to 7 past the view's start give the offset + 1.
        Pinceau_X = Loupe_Decalage_X + (Mouse_X - Principal_X_Zoom) / Loupe_Facteur;
        Pinceau_Y = Loupe_Decalage_Y + Mouse_Y / Loupe_Facteur;
    } else {
        Pinceau_X = Principal_Decalage_X + Mouse_X;
        Pinceau_Y = Principal_Decalage_Y + Mouse_Y;
    }
    // Snapping is not bounded by the picture, so the paintbrush may land outside it.
    if (Snap_Mode) {
        Pinceau_X = Sur_la_grille(Pinceau_X, Snap_Largeur, Snap_Decalage_X);
        Pinceau_Y = Sur_la_grille(Pinceau_Y, Snap_Hauteur, Snap_Decalage_Y);
    }
}

void Recadrer_les_vues()
{
    Calculer_donnees_loupe();
    if (Loupe_Mode) {
        // Must precede the next call, which centres the normal view on this offset.
        // Calculer_donnees_loupe has already bounded the horizontal one.
        Loupe_Decalage_Y = Decalage_borne(Loupe_Decalage_Y, Loupe_Hauteur, Principal_Hauteur_image);
        Recadrer_ecran_par_rapport_au_zoom();
    } else {
        Principal_Decalage_X =
            Decalage_borne(Principal_Decalage_X, Largeur_ecran, Principal_Largeur_image);
        Principal_Decalage_Y =
            Decalage_borne(Principal_Decalage_Y, Menu_Ordonnee, Principal_Hauteur_image);
    }
    Pixel_Preview = Loupe_Mode ? Pixel_Preview_Loupe : Pixel_Preview_Normal;
    Plage_Preview = Loupe_Mode ? Plage_Preview_Loupe : Plage_Preview_Normal;
    Calculer_limites();
    Calculer_coordonnees_pinceau();
}
