/*
 * Puts the cursor on the screen and takes it off again, as a saved-background sprite, as inverted
 * pixels, or as either with a preview of the paintbrush. Lier_le_curseur installs the two entry
 * points, which share the counter Masquages_du_curseur so that hiding can be nested. Drawing
 * records in `drawn` what it has put on the screen, and removal works from that record alone, in
 * the reverse order.
 */
#include "drawing/cursor.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/drivers.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/screen/surface.hpp"
#include "core/state/input.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/paintbrush.hpp"
#include "core/state/windows.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/cursor_figures.hpp"
#include "drawing/figures.hpp"
#include "drawing/paintbrush.hpp"

namespace {

// The hot spot of each sprite.
constexpr std::array<int, NB_SPRITES_CURSEUR> Curseur_Decalage_X = {0, 7, 7, 7, 7, 7, 7, 7};
constexpr std::array<int, NB_SPRITES_CURSEUR> Curseur_Decalage_Y = {0, 7, 7, 7, 7, 3, 7, 7};
constexpr int VERS_LA_CROIX_FINE = 5; // from a cross's sprite to its thin twin

// What is on the screen. Erasing goes by this record, whatever the state has become since.
struct Trace_du_curseur {
    Rectangle Apercu_du_pinceau;
    Rectangle Zone_du_sprite;
    std::vector<u8> FOND_CURSEUR;
    Zones_inversees Zones;
    std::vector<Segment> Contour;
} drawn;

Forme_de_curseur Forme_effective()
{
    // Outside the picture with no window open, the tool's shape gives way to the arrow. The
    // waiting shape is kept everywhere.
    const bool own_shape =
        Souris_sur_l_image() || Fenetre != 0 || Forme_curseur == FORME_CURSEUR_ATTENTE;
    return own_shape ? Forme_curseur : FORME_CURSEUR_FLECHE;
}

void Poser_sprite(int sprite)
{
    const Rectangle area = {Mouse_X - Curseur_Decalage_X[sprite],
                            Mouse_Y - Curseur_Decalage_Y[sprite], COTE_SPRITE_CURSEUR,
                            COTE_SPRITE_CURSEUR};
    drawn.Zone_du_sprite = area;
    // The background has to be saved before the sprite is drawn, or erasing would put the sprite
    // back.
    drawn.FOND_CURSEUR = Sauve_fond(area);
    Display_brush_Color(area, {SPRITE_CURSEUR[sprite].data(), COTE_SPRITE_CURSEUR}, CM_Trans);
}

void Poser_croix(Forme_de_curseur shape)
{
    // The preview goes first, so that a sprite's saved background contains it. It is shown only
    // while no button is down, and Cacher_curseur, tested afterwards, hides the cross but not the
    // preview.
    if (!Cacher_pinceau && Mouse_K == CLIC_AUCUN)
        drawn.Apercu_du_pinceau = Afficher_apercu_du_pinceau(Position_pinceau());
    if (Cacher_curseur)
        return;
    if (Config.Aspect_curseur == ASPECT_CURSEUR_TRANSPARENT)
        drawn.Zones =
            shape == FORME_CURSEUR_CIBLE ? Croix_transparente() : Croix_transparente_de_pipette();
    else
        Poser_sprite(Config.Aspect_curseur == ASPECT_CURSEUR_FIN ? shape + VERS_LA_CROIX_FINE
                                                                 : shape);
}

void Inverser_les_figures()
{
    // Inverting twice restores the pixels, so this one function both draws and erases the figures.
    for (const Rectangle area : drawn.Zones)
        Inverser_zone(area);
    // A line leaves out its first point, and only the handle's belongs to no other line.
    if (!drawn.Contour.empty())
        Pixel_figure_Preview_xor(drawn.Contour[0].Debut.X, drawn.Contour[0].Debut.Y, 0);
    for (const Segment& line : drawn.Contour)
        Tracer_ligne_Preview_xor(line.Debut, line.Fin);
}

void Dessiner_le_curseur()
{
    switch (const Forme_de_curseur shape = Forme_effective()) {
    case FORME_CURSEUR_FLECHE:
    case FORME_CURSEUR_ATTENTE: Poser_sprite(shape); break;
    case FORME_CURSEUR_MULTIDIRECTIONNEL:
    case FORME_CURSEUR_HORIZONTAL:
        if (!Cacher_curseur)
            Poser_sprite(shape);
        break;
    case FORME_CURSEUR_CIBLE:
    case FORME_CURSEUR_CIBLE_PIPETTE: Poser_croix(shape); break;
    case FORME_CURSEUR_RETICULE: drawn.Zones = Reticule(Position_pinceau()); break;
    case FORME_CURSEUR_LOUPE: drawn.Zones = Cadre_de_loupe(); break;
    case FORME_CURSEUR_BROSSE_TOURNEE: drawn.Contour = Contour_de_brosse_tournee(); break;
    }
    Inverser_les_figures();
}

void Retirer_le_curseur()
{
    // Last drawn, first removed: the sprite's background may hold pixels of the paintbrush
    // preview, which Effacer_pinceau then clears.
    Inverser_les_figures();
    Restaure_fond(drawn.FOND_CURSEUR, drawn.Zone_du_sprite);
    Effacer_pinceau(drawn.Apercu_du_pinceau);
    // Each shape fills only its own fields, so anything left here would be inverted or restored
    // again with the next cursor.
    drawn = {};
}

} // namespace

void Lier_le_curseur()
{
    // Calls must be paired. After two calls of Effacer_curseur the count is 2; the first
    // Afficher_curseur brings it to 1 and draws nothing, the second brings it to 0 and draws.
    Afficher_curseur = [] {
        if (--Masquages_du_curseur == 0)
            Dessiner_le_curseur();
    };
    Effacer_curseur = [] {
        if (Masquages_du_curseur++ == 0)
            Retirer_le_curseur();
    };
}

void Inverser_reticule(Point position)
{
    // The cursor has to be off during the inversion, since the background it saved earlier would
    // later be put back over the new lines.
    const Curseur_masque hidden;
    for (const Rectangle area : Reticule(position))
        Inverser_zone(area);
}
