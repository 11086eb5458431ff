/*
 * Draws figures, either stamped with the paintbrush or as previews on the screen alone. For an
 * outline, a Tracer overload stores a pixel writer in the shared Pixel_figure, runs the matching
 * tracer, which sends its pixels there, and then updates the screen once over the figure's box.
 * The public outline functions differ only in the writer and the figure that they pass. Rectangle
 * outlines call the paintbrush directly, while filled figures hand over runs of pixels row by row.
 */
#include "drawing/figures.hpp"

#include "core/state/view.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/paintbrush.hpp"

namespace {

void Actualiser_la_figure(Rectangle box)
{
    // Stamps of the paintbrush can reach past the outline, so Zone_peinte adapts the box for that
    // writer alone; the others touch single pixels. Pixel_figure must still hold the writer that
    // drew the figure.
    Mettre_Ecran_A_Jour(Pixel_figure == Pixel_figure_Definitif ? Zone_peinte(box) : box);
}

void Tracer(Ecriture_de_pixel writer, Point from, Point to, u8 colour = 0)
{
    Pixel_figure = writer;
    Tracer_ligne_General(from, to, colour);
    Actualiser_la_figure(Rectangle_entre(from, to));
}

void Tracer(Ecriture_de_pixel writer, const Cercle& circle, u8 colour = 0)
{
    Pixel_figure = writer;
    Tracer_cercle_vide_General(circle, colour);
    Actualiser_la_figure(circle.Cadre());
}

void Tracer(Ecriture_de_pixel writer, const Ellipse& ellipse, u8 colour = 0)
{
    Pixel_figure = writer;
    Tracer_ellipse_vide_General(ellipse, colour);
    Actualiser_la_figure(ellipse.Cadre());
}

void Tracer(Ecriture_de_pixel writer, const Courbe& curve, u8 colour = 0)
{
    Pixel_figure = writer;
    Tracer_courbe_General(curve, colour);
    // A Bezier curve stays within the hull of its four points, so the box around them covers it
    // wherever it bends.
    Actualiser_la_figure(
        Englobant(Rectangle_entre(curve[0], curve[1]), Rectangle_entre(curve[2], curve[3])));
}

} // namespace

void Pixel_figure_Definitif(int x, int y, u8 colour)
{
    Poser_pinceau(x, y, colour);
}

void Pixel_figure_Preview(int x, int y, u8 colour)
{
    if (Limites_de_dessin().Contient({x, y}))
        Pixel_Preview(x, y, colour);
}

void Pixel_figure_Preview_xor(int x, int y, u8 /*ignored*/)
{
    // The screen is read at the picture position less the scroll offset. Inverting takes 5 to 250
    // and 250 back to 5, so a second pass restores the pixel.
    Pixel_figure_Preview(x, y, ~Lit_pixel(x - Principal_Decalage_X, y - Principal_Decalage_Y));
}

void Pixel_figure_Effacer_preview(int x, int y, u8 /*ignored*/)
{
    Pixel_figure_Preview(x, y, Couleur_de_l_image({x, y}));
}

void Tracer_ligne_Definitif(Point from, Point to, u8 colour)
{
    Tracer(Pixel_figure_Definitif, from, to, colour);
}

void Tracer_ligne_Preview(Point from, Point to, u8 colour)
{
    Tracer(Pixel_figure_Preview, from, to, colour);
}

void Effacer_ligne_Preview(Point from, Point to)
{
    Tracer(Pixel_figure_Effacer_preview, from, to);
}

void Tracer_ligne_Preview_xor(Point from, Point to)
{
    Tracer(Pixel_figure_Preview_xor, from, to);
}

void Tracer_cercle_vide_Definitif(const Cercle& circle, u8 colour)
{
    Tracer(Pixel_figure_Definitif, circle, colour);
}

void Tracer_cercle_vide_Preview(const Cercle& circle, u8 colour)
{
    Tracer(Pixel_figure_Preview, circle, colour);
}

void Effacer_cercle_vide_Preview(const Cercle& circle)
{
    Tracer(Pixel_figure_Effacer_preview, circle);
}

void Tracer_ellipse_vide_Definitif(const Ellipse& ellipse, u8 colour)
{
    Tracer(Pixel_figure_Definitif, ellipse, colour);
}

void Tracer_ellipse_vide_Preview(const Ellipse& ellipse, u8 colour)
{
    Tracer(Pixel_figure_Preview, ellipse, colour);
}

void Effacer_ellipse_vide_Preview(const Ellipse& ellipse)
{
    Tracer(Pixel_figure_Effacer_preview, ellipse);
}

void Tracer_courbe_Definitif(const Courbe& curve, u8 colour)
{
    Tracer(Pixel_figure_Definitif, curve, colour);
}

void Tracer_courbe_Preview(const Courbe& curve, u8 colour)
{
    Tracer(Pixel_figure_Preview, curve, colour);
}

void Effacer_courbe_Preview(const Courbe& curve)
{
    Tracer(Pixel_figure_Effacer_preview, curve);
}

void Tracer_rectangle_vide(Rectangle area, u8 colour)
{
    const auto stamp_row = [&](int y) {
        for (int x = area.X; x < area.Fin_X(); ++x)
            Poser_pinceau(x, y, colour);
    };
    stamp_row(area.Y);
    // The corners belong to the two full rows, so the sides start one row lower and stop one row
    // earlier.
    for (int y = area.Y + 1; y < area.Fin_Y() - 1; ++y) {
        Poser_pinceau(area.X, y, colour);
        Poser_pinceau(area.Fin_X() - 1, y, colour);
    }
    stamp_row(area.Fin_Y() - 1);
    Mettre_Ecran_A_Jour(Zone_peinte(area));
}

void Tracer_rectangle_plein(Rectangle area, u8 colour)
{
    // Only the right and bottom edges stop at the view; Afficher_plage keeps the rest within the
    // picture, so a corner that the grid puts above or left of a scrolled view is drawn there.
    const Rectangle limits = Limites_de_dessin();
    // With limits ending at 320, an area from 300 that is 50 wide keeps 20 columns; one that
    // starts at 330 gives -10, which becomes 0.
    area.Largeur = Max(0, Min(area.Fin_X(), limits.Fin_X()) - area.X);
    area.Hauteur = Max(0, Min(area.Fin_Y(), limits.Fin_Y()) - area.Y);
    Peindre_toutes_les_lignes(
        area, [=](int y, int left, int end) { Afficher_plage(left, y, end - left, colour); });
}

void Tracer_cercle_plein(const Cercle& circle, u8 colour)
{
    // For a squared radius of 25, the offset (3, 4) is inside at 9 + 16 = 25, and (4, 4) is
    // outside at 32.
    Remplir_zone(circle.Cadre(), colour, [&](int x, int y) {
        return Pixel_dans_cercle(circle, Point{x, y} - circle.Centre);
    });
}

void Tracer_ellipse_pleine(const Ellipse& ellipse, u8 colour)
{
    Remplir_zone(ellipse.Cadre(), colour, [&](int x, int y) {
        return Pixel_dans_ellipse(ellipse, Point{x, y} - ellipse.Centre);
    });
}
