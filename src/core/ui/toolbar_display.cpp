/*
 * Draws the toolbar from the picture BLOCK_MENU and puts the changing parts over it. Afficher_menu
 * builds up the whole band in layers and flushes it at the end. The icons take the other way:
 * Afficher_icone writes them into BLOCK_MENU as well as on the screen, so the next full redraw
 * brings them back.
 */
#include "core/ui/toolbar_display.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/palette_output.hpp"
#include "core/screen/surface.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "core/state/windows.hpp"
#include "core/ui/colour_choice.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/status_line.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_units.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"

namespace {

// Fills the inside of a square button with colour_at(x, y).
template <typename Colours>
void Afficher_icone(int button, Colours colour_at)
{
    const Curseur_masque hidden;
    // One unit in from the corner, to leave the frame alone.
    const Point corner = {Bouton[button].Pos_X + 1, Bouton[button].Pos_Y + 1};
    for (int y = 0; y < COTE_SPRITE_MENU; ++y)
        for (int x = 0; x < COTE_SPRITE_MENU; ++x)
            Pixel_durable_dans_menu(corner.X + x, corner.Y + y, colour_at(x, y));
    UpdateRect(Menu_vers_ecran({corner.X, corner.Y, COTE_SPRITE_MENU, COTE_SPRITE_MENU}));
}

// The handle lies at the icon's centre; a large paintbrush is cut around it.
u8 Couleur_icone_du_pinceau(int x, int y)
{
    // At the icon's centre the subtraction leaves just the offsets, which is the handle's own
    // cell.
    const Point cell = {x - COTE_SPRITE_MENU / 2 + Pinceau_Decalage_X,
                        y - COTE_SPRITE_MENU / 2 + Pinceau_Decalage_Y};
    // The bounds are tested first, because cells around a small paintbrush may be negative or past
    // its end. Rows of the sprite lie COTE_MAX_PINCEAU apart whatever the paintbrush's width.
    const bool set = Rectangle{0, 0, Pinceau_Largeur, Pinceau_Hauteur}.Contient(cell) &&
                     Pinceau_Sprite[cell.Y * COTE_MAX_PINCEAU + cell.X] != 0;
    return set ? CM_Noir : CM_Clair;
}

void Afficher_les_boutons()
{
    const Source_de_pixels picture = {BLOCK_MENU.data(), LARGEUR_MENU};
    u8* line = Buffer_de_ligne_horizontale.data();
    for (int y = 0; y < HAUTEUR_MENU; ++y) {
        const Rectangle rows = Menu_vers_ecran({0, y, LARGEUR_MENU, 1});
        // Each row of the picture is stretched once, then written to every screen row it covers.
        // With a vertical factor of 2, row 3 fills the screen rows 6 and 7 below Menu_Ordonnee.
        Zoomer_une_ligne(picture.Ligne(y), line, Menu_Facteur_X, LARGEUR_MENU);
        for (int row = rows.Y; row < rows.Fin_Y(); ++row)
            Afficher_ligne(0, row, rows.Largeur, line);
    }
}

} // namespace

void Afficher_menu()
{
    if (!Menu_visible)
        return;
    const Curseur_masque hidden;
    const Rectangle band = {0, Menu_Ordonnee, Largeur_ecran, Hauteur_ecran - Menu_Ordonnee};
    // Must come first, as the rest is drawn over it. It also clears whatever the button picture
    // does not cover, out to the right and bottom edges of the screen.
    Block(band, CM_Clair);
    Afficher_les_boutons();
    Afficher_palette_du_menu();
    Afficher_foreback();
    // Fenetre counts the open windows. While there is one, neither the coordinates nor the file
    // name are drawn.
    if (Fenetre == 0) {
        if (Souris_sur_l_image())
            Afficher_ligne_de_coordonnees();
        Print_nom_fichier();
    }
    UpdateRect(band);
}

void Afficher_sprite_dans_menu(int button, int sprite)
{
    Afficher_icone(button,
                   [=](int x, int y) { return SPRITE_MENU[sprite][y * COTE_SPRITE_MENU + x]; });
}

void Afficher_pinceau_dans_menu()
{
    // Relies on the order of the shapes: from this one on they get a fixed sprite instead of a
    // view of Pinceau_Sprite.
    if (Pinceau_Forme >= FORME_PINCEAU_BROSSE_COULEUR)
        Afficher_sprite_dans_menu(BOUTON_PINCEAUX, SPRITE_MENU_BROSSE);
    else
        Afficher_icone(BOUTON_PINCEAUX, Couleur_icone_du_pinceau);
}

void Tout_reafficher()
{
    const Curseur_masque hidden;
    // The interface colours have to be chosen for the new palette before anything is drawn with
    // them.
    Set_palette(Principal_Palette);
    Calculer_couleurs_menu_optimales(Principal_Palette);
    Afficher_ecran();
    // Another page brings its own magnifier, or switches it off.
    Bouton[BOUTON_LOUPE].Enfonce = Loupe_Mode || Operation_en_cours == OP_LOUPE;
    // Sets the state and the frame directly, since Enclencher_bouton and Desenclencher_bouton
    // would run the button's commands. Drawn before Afficher_menu, which copies the frame out of
    // BLOCK_MENU.
    Tracer_cadre_de_bouton_du_menu(BOUTON_LOUPE, Bouton[BOUTON_LOUPE].Enfonce);
    Afficher_menu();
}
