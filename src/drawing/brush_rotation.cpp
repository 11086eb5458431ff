#include "drawing/brush_rotation.hpp"

#include "core/screen/drivers.hpp"
#include "core/view/picture_access.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/brush.hpp"
#include "drawing/line_walk.hpp"
#include "drawing/point_rotation.hpp"
#include "drawing/polygon_fill.hpp"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A point of the turned outline, and the place in the brush that it shows.
struct Bout_de_ligne {
    int X;
    float Xt;
    float Yt;
};

// The outermost points of the outline on one row.
struct Ligne_du_quad {
    std::optional<Bout_de_ligne> Gauche;
    std::optional<Bout_de_ligne> Droite;

    void Noter(Bout_de_ligne point)
    {
        if (!Gauche || point.X < Gauche->X) {
            if (!Droite)
                Droite = Gauche;
            Gauche = point;
        } else if (!Droite || Droite->X < point.X) {
            Droite = point;
        }
    }
};

// The sides of a brush one pixel wide or high may have no length.
float Interpoler(int from, int to, int step, int steps)
{
    const auto travelled = static_cast<float>(i64{step} * (to - from));
    return static_cast<float>(from) + (steps == 0 ? 0 : travelled / static_cast<float>(steps));
}

// Walks one side, both ends included. Row 0 of `rows` is row 0 of the points.
void Interpoler_texture(Point from, Point brush_from, Point to, Point brush_to,
                        std::vector<Ligne_du_quad>& rows)
{
    Parcourir_ligne(from, to, [&](Point point, int step, int steps) {
        rows[point.Y].Noter({point.X, Interpoler(brush_from.X, brush_to.X, step, steps),
                             Interpoler(brush_from.Y, brush_to.Y, step, steps)});
    });
}

// One entry for each row of the quad's box.
std::vector<Ligne_du_quad> Lignes_du_quad(const Quadrilatere& quad, Rectangle box)
{
    const int right = Brosse_Largeur - 1;
    const int bottom = Brosse_Hauteur - 1;
    const Quadrilatere brush = {{{0, 0}, {0, bottom}, {right, bottom}, {right, 0}}};
    const Point top = {0, box.Y};
    std::vector<Ligne_du_quad> rows(box.Hauteur);
    for (std::size_t side = 0; side < quad.size(); ++side) {
        const std::size_t next = (side + 1) % quad.size();
        Interpoler_texture(quad[side] - top, brush[side], quad[next] - top, brush[next], rows);
    }
    return rows;
}

// The sample lies between two points of the brush's edge, and so inside the brush.
u8 Couleur_entre(Bout_de_ligne left, Bout_de_ligne right, int x)
{
    const float t =
        (static_cast<float>(x - left.X) + 0.5F) / static_cast<float>(right.X - left.X + 1);
    return Lit_pixel_dans_brosse(Round(left.Xt + (right.Xt - left.Xt) * t),
                                 Round(left.Yt + (right.Yt - left.Yt) * t));
}

// Calls write(x, y, colour) for the opaque pixels of the quad that lie in `part` of its box.
template <typename Writer>
void Calculer_quad_texture(const Quadrilatere& quad, Rectangle part, Writer write)
{
    const Rectangle box = Cadre_du_polygone(quad);
    const std::vector<Ligne_du_quad> rows = Lignes_du_quad(quad, box);
    for (int y = part.Y; y < part.Fin_Y(); ++y) {
        const Ligne_du_quad& row = rows[y - box.Y];
        const Bout_de_ligne left = row.Gauche.value();
        const Bout_de_ligne right = row.Droite.value_or(left);
        for (int x = Max(left.X, part.X); x <= right.X && x < part.Fin_X(); ++x)
            if (const u8 colour = Couleur_entre(left, right, x); colour != Back_color)
                write(x, y, colour);
    }
}

void Dessiner_quad_texture_preview(const Quadrilatere& quad)
{
    const Rectangle shown = Intersection(Cadre_du_polygone(quad), Limites_de_dessin());
    Calculer_quad_texture(quad, shown, Pixel_Preview);
    Mettre_Ecran_A_Jour(shown);
}

} // namespace

float Angle_de(Point arm)
{
    if (arm == Point{})
        return 0;
    const auto angle = static_cast<float>(std::acos(arm.X / std::hypot(arm.X, arm.Y)));
    return arm.Y > 0 ? static_cast<float>(2 * std::numbers::pi - angle) : angle;
}

Point Centre_de_rotation()
{
    return {Brosse_Centre_rotation_X, Brosse_Centre_rotation_Y};
}

Point Centre_de_brosse_tenue_en(Point grip)
{
    return {grip.X - Brosse_Largeur + Brosse_Largeur / 2, grip.Y};
}

Quadrilatere Coins_de_brosse_tournee(Point centre, float angle)
{
    const Point first = {1 - Brosse_Largeur / 2, 1 - Brosse_Hauteur / 2};
    const Point last = first + Point{Brosse_Largeur - 1, Brosse_Hauteur - 1};
    Quadrilatere corners = {{first, {first.X, last.Y}, last, {last.X, first.Y}}};
    for (Point& corner : corners)
        corner = centre + Transformer_point(corner, std::cos(angle), std::sin(angle));
    return corners;
}

void Tourner_brosse(float angle)
{
    const Quadrilatere quad = Coins_de_brosse_tournee({}, angle);
    const Rectangle box = Cadre_du_polygone(quad);
    Refaire_la_brosse(box.Largeur, box.Hauteur, [&](Cible_de_pixels pixels) {
        Calculer_quad_texture(quad, box, [&](int x, int y, u8 colour) {
            pixels.Ligne(y - box.Y)[x - box.X] = colour;
        });
    });
}

void Tourner_brosse_preview(float angle)
{
    Dessiner_quad_texture_preview(Coins_de_brosse_tournee(Centre_de_rotation(), angle));
}
