#include "drawing/gradients.hpp"

#include "core/screen/errors.hpp"
#include "drawing/figures.hpp"
#include "drawing/gradient_techniques.hpp"

#include <cmath>

namespace {

double Longueur(Point vector)
{
    return std::sqrt(static_cast<double>(Carre(vector)));
}

void Choisir_l_echelle(double total)
{
    Degrade_Intervalle_total = std::max<i64>(static_cast<i64>(total), 1);
}

// The scale is about the square of the distance from the light to the far rim.
template <typename Figure, typename Test>
void Eclairer(const Figure& figure, Test contains, double radius, i64 squared_radius, Point light)
{
    const Point offset = light - figure.Centre;
    Choisir_l_echelle(2 * Longueur(offset) * radius +
                      static_cast<double>(Carre(offset) + squared_radius));
    Peindre_zone(figure.Cadre(), [&](int x, int y) {
        if (contains(figure, Point{x, y} - figure.Centre))
            Traiter_degrade(Carre(Point{x, y} - light), x, y);
    });
}

} // namespace

void Tracer_cercle_degrade(const Cercle& circle, Point light)
{
    Eclairer(circle, Pixel_dans_cercle, circle.Rayon(), circle.Cercle_Limite, light);
}

void Tracer_ellipse_degradee(const Ellipse& ellipse, Point light)
{
    const Point corner = {ellipse.Rayon_horizontal, ellipse.Rayon_vertical};
    Eclairer(ellipse, Pixel_dans_ellipse, Longueur(corner), Carre(corner), light);
}

void Tracer_rectangle_degrade(Rectangle area, Point start, Point end)
{
    // So far past the end of a scale of 1 that neither the mix nor a sieve brings it back.
    constexpr i64 beyond = NB_COULEURS;
    const Point vector = end - start;
    const double length = Longueur(vector);
    Choisir_l_echelle(length);
    Diagnostic("inttotal", static_cast<int>(Degrade_Intervalle_total));
    // Not cut to the view: Traiter_pixel_de_degrade keeps within the picture what it writes there.
    Peindre_toute_la_zone(area, [=](int x, int y) {
        const auto along = static_cast<double>(Produit_scalaire(Point{x, y} - start, vector));
        Traiter_degrade(start == end ? beyond : static_cast<i64>(std::abs(along) / length), x, y);
    });
}
