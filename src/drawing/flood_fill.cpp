#include "drawing/flood_fill.hpp"

#include "common/temporary_value.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/cursor_shape.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/figures.hpp"
#include "drawing/pages.hpp"
#include "drawing/pixel_pipeline.hpp"

#include <vector>

namespace {

enum Marque : u8 { AUTRE_COULEUR, A_ATTEINDRE, ATTEINT };

// A mark for each pixel within the drawing limits. A rim of AUTRE_COULEUR lies around them, so that
// the scan needs no test of its position.
class Marques {
public:
    explicit Marques(u8 colour)
    {
        const Rectangle limits = Limites_de_dessin();
        for (int y = limits.Y; y < limits.Fin_Y(); ++y) {
            const u8* row = Source_de_pixels{Principal_Ecran, Principal_Largeur_image}.Ligne(y);
            std::transform(row + limits.X, row + limits.Fin_X(), En({limits.X, y}),
                           [=](u8 pixel) { return pixel == colour ? A_ATTEINDRE : AUTRE_COULEUR; });
        }
    }

    Marque* En(Point picture)
    {
        return &marks[(picture.Y - area.Y) * area.Largeur + picture.X - area.X];
    }

private:
    Rectangle area = Elargi(Limites_de_dessin(), 1);
    std::vector<Marque> marks = std::vector<Marque>(Nombre_de_pixels(area.Largeur, area.Hauteur));
};

// Marks the whole run of its row that this point belongs to, and returns it.
Rectangle Atteindre_la_plage(Marques& marks, Point seed)
{
    Marque* const at = marks.En(seed);
    int left = 0;
    while (at[left - 1] == A_ATTEINDRE)
        --left;
    int end = left;
    while (at[end] == A_ATTEINDRE)
        at[end++] = ATTEINT;
    return {seed.X + left, seed.Y, end - left, 1};
}

// One seed for each run that is still to be reached among these pixels of a row.
void Semer(Marques& marks, Point start, int length, std::vector<Point>& seeds)
{
    const Marque* const row = marks.En(start);
    for (int x = 0; x < length; ++x)
        if (row[x] == A_ATTEINDRE && (x == 0 || row[x - 1] != A_ATTEINDRE))
            seeds.push_back({start.X + x, start.Y});
}

// Marks all that can be reached from the paintbrush, and returns the box around it. Each run is
// visited once, so that the time depends on the area and not on its shape.
Rectangle Fill(Marques& marks)
{
    const Curseur_provisoire busy(FORME_CURSEUR_ATTENTE);
    Rectangle box;
    std::vector<Point> seeds = {Position_pinceau()};
    while (!seeds.empty()) {
        const Point seed = seeds.back();
        seeds.pop_back();
        if (*marks.En(seed) != A_ATTEINDRE)
            continue;
        const Rectangle run = Atteindre_la_plage(marks, seed);
        box = Englobant(box, run);
        Semer(marks, {run.X, run.Y - 1}, run.Largeur, seeds);
        Semer(marks, {run.X, run.Y + 1}, run.Largeur, seeds);
    }
    return box;
}

} // namespace

void Remplir(u8 colour)
{
    if (!Limites_de_dessin().Contient(Position_pinceau()))
        return;
    Marques marks(Couleur_de_l_image(Position_pinceau()));
    const Rectangle box = Fill(marks);

    const Curseur_masque hidden;
    Backup();
    // With feedback, an effect would drag its own results along in the direction of the painting.
    const Valeur_temporaire no_feedback(FX_Feedback_Ecran, Ecran_backup);
    Peindre_zone(box, [&](int x, int y) {
        if (*marks.En({x, y}) == ATTEINT)
            Afficher_pixel(x, y, colour);
    });
}
