/*
 * Works out which screen rectangles or picture lines make up the cursors drawn by inversion, from
 * the mouse, the paintbrush position and the state of the view. The caller inverts every piece it
 * is given, so a pixel covered by two pieces comes out unchanged; this governs how frames and
 * outlines are divided. The magnifier functions build on one another, from the area under the
 * mouse to the pushed-back area to its frame.
 */
#include "drawing/cursor_figures.hpp"

#include "common/numbers.hpp"
#include "core/state/brush.hpp"
#include "core/state/input.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/paintbrush.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/state/windows.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/brush_rotation.hpp"

namespace {

// Places pieces that are given around the origin at the mouse, cut at this screen row.
Zones_inversees Autour_de_la_souris(Zones_inversees pieces, int bottom)
{
    for (Rectangle& piece : pieces)
        piece = Intersection({Mouse_X + piece.X, Mouse_Y + piece.Y, piece.Largeur, piece.Hauteur},
                             {0, 0, Largeur_ecran, bottom});
    return pieces;
}

// `last` is the last screen pixel that shows the picture.
int Centrer_sur_la_souris(int mouse, int size, int last)
{
    // With size 40 and last 319, mouse 100 gives 80. Mouse 310 would give 290, which runs past the
    // end, so the result is 280 and the area covers 280 to 319. A mouse near 0 gives a negative
    // start, which is left to the caller.
    const int start = mouse - size / 2;
    return start + size >= last ? last - size + 1 : start;
}

} // namespace

Zones_inversees Croix_transparente()
{
    // Each arm covers the offsets 3 to 6, leaving the mouse pixel and two more on every side of it
    // uncovered.
    return Autour_de_la_souris({{0, -6, 1, 4}, {0, 3, 1, 4}, {-6, 0, 4, 1}, {3, 0, 4, 1}},
                               Hauteur_ecran);
}

Zones_inversees Croix_transparente_de_pipette()
{
    // The arms cover the offsets 3 to 5, and a bar of three pixels closes each at offset 6. With
    // no window open, the figure is cut at the top of the menu.
    return Autour_de_la_souris({{0, -5, 1, 3},
                                {0, 3, 1, 3},
                                {-5, 0, 3, 1},
                                {3, 0, 3, 1},
                                {-1, -6, 3, 1},
                                {-1, 6, 3, 1},
                                {-6, -1, 1, 3},
                                {6, -1, 1, 3}},
                               Fenetre == 0 ? Menu_Ordonnee : Hauteur_ecran);
}

Zones_inversees Reticule(Point position)
{
    Zones_inversees lines = {
        Dans_la_vue_normale({Limite_Gauche, position.Y, Largeur_ecran, 1}),
        Dans_la_vue_normale({position.X, Limite_Haut, 1, Menu_Ordonnee}),
    };
    // The magnified view shows the same picture point at another place on the screen, so it needs
    // its own pair of lines.
    if (Loupe_Mode) {
        lines.push_back(Dans_la_vue_zoomee({Limite_Gauche_Zoom, position.Y, Loupe_Largeur, 1}));
        lines.push_back(Dans_la_vue_zoomee({position.X, Limite_Haut_Zoom, 1, Loupe_Hauteur}));
    }
    return lines;
}

Rectangle Zone_de_loupe_sous_souris()
{
    return {Centrer_sur_la_souris(Mouse_X, Loupe_Largeur, Limite_Droite - Principal_Decalage_X),
            Centrer_sur_la_souris(Mouse_Y, Loupe_Hauteur, Limite_Bas - Principal_Decalage_Y),
            Loupe_Largeur, Loupe_Hauteur};
}

Rectangle Zone_de_loupe_encadree()
{
    const Rectangle area = Zone_de_loupe_sous_souris();
    // Only the left and top need correcting here, as Centrer_sur_la_souris has already dealt with
    // the far ends. The size is kept, so the area moves rather than shrinks.
    return {Max(area.X, 0), Max(area.Y, 0), area.Largeur, area.Hauteur};
}

Zones_inversees Cadre_de_loupe()
{
    const Rectangle frame = Zone_de_loupe_encadree();
    // The two bars cross on the mouse pixel, which is inverted twice and so keeps its colour.
    Zones_inversees pieces = Autour_de_la_souris({{-3, 0, 7, 1}, {0, -3, 1, 7}}, Menu_Ordonnee);
    pieces.push_back({frame.X, frame.Y, frame.Largeur, 1});
    // The sides leave out the top and bottom rows, because a corner that belonged to two pieces
    // would be inverted back.
    pieces.push_back({frame.X, frame.Y + 1, 1, frame.Hauteur - 2});
    pieces.push_back({frame.Fin_X() - 1, frame.Y + 1, 1, frame.Hauteur - 2});
    pieces.push_back({frame.X, frame.Fin_Y() - 1, frame.Largeur, 1});
    return pieces;
}

std::vector<Segment> Contour_de_brosse_tournee()
{
    // Until a centre is set, the paintbrush holds the middle of the right edge. The handle then
    // points straight right, the angle is 0 and the brush appears unturned.
    const Point centre = Brosse_Centre_rotation_defini
                             ? Centre_de_rotation()
                             : Centre_de_brosse_tenue_en(Position_pinceau());
    const auto [top_left, bottom_left, bottom_right, top_right] =
        Coins_de_brosse_tournee(centre, Angle_de(Position_pinceau() - centre));
    // The sides form a closed chain, each starting where the one before ends. As a drawn line
    // omits its first point, every corner is then inverted once; reversing one side would break
    // this.
    return {{centre, Position_pinceau()},
            {top_left, top_right},
            {top_right, bottom_right},
            {bottom_right, bottom_left},
            {bottom_left, top_left}};
}
