/*
 * Turns offsets, sizes, radii and angles into text at fixed columns of the status line. The labels
 * are written once when a measure begins, and later calls overwrite only the figures behind them.
 */
#include "drawing/tools/measures.hpp"

#include "common/numbers.hpp"
#include "core/state/config.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/status_line.hpp"

#include <cmath>

namespace {

void Afficher_valeur(const std::string& value, int column)
{
    if (Config.Coordonnees_relatives)
        Print_dans_menu(value, column);
    else
        Print_coordonnees();
}

std::string Avec_signe(int offset)
{
    // Zero takes the plus-minus sign of the initial label; an offset of -7 gives a minus, then 7
    // without its sign.
    const char sign = offset > 0 ? '+' : offset < 0 ? '-' : '\xB1';
    return sign + Nombre_de_la_ligne_d_etat(std::abs(offset));
}

} // namespace

void Commencer_mesure(const char* labels)
{
    if (Config.Coordonnees_relatives)
        Print_dans_menu(labels, 0);
}

void Aff_coords_rel_ou_abs(Point origin)
{
    // Columns 2 and 12 are the places of the two signs in MESURE_DECALAGES.
    Afficher_valeur(Avec_signe(Pinceau_X - origin.X), 2);
    Afficher_valeur(Avec_signe(Pinceau_Y - origin.Y), 12);
}

void Afficher_dimensions(Point corner)
{
    const Rectangle area = Rectangle_entre(corner, Position_pinceau());
    Afficher_valeur(Nombre_de_la_ligne_d_etat(area.Largeur), 2);
    Afficher_valeur(Nombre_de_la_ligne_d_etat(area.Hauteur), 11);
}

void Afficher_rayon(Point centre)
{
    Afficher_valeur(Nombre_de_la_ligne_d_etat(Distance(centre, Position_pinceau())), 7);
}

void Afficher_angle(int degrees)
{
    // Three characters from column 7 end just before the degree sign in column 10.
    Afficher_valeur(Num2str(degrees, 3), 7);
}

void Terminer_mesure()
{
    if (Config.Coordonnees_relatives)
        Afficher_ligne_de_coordonnees();
}

int Distance(Point a, Point b)
{
    return Round(static_cast<float>(std::hypot(b.X - a.X, b.Y - a.Y)));
}
