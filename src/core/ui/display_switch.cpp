/*
 * Opens the SDL surface and derives from its real size everything that depends on it: line buffer,
 * interface scale, toolbar position and mouse settings. A request passes through
 * Changer_d_affichage only if it differs from the current mode, but the views are reset either
 * way. The layout reads Largeur_ecran and Hauteur_ecran, not the requested size, since a refused
 * mode leaves another one in place.
 */
#include "core/ui/display_switch.hpp"

#include "common/numbers.hpp"
#include "core/screen/drivers.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/palette_output.hpp"
#include "core/screen/surface.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/config.hpp"
#include "core/state/graphics.hpp"
#include "core/state/input.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/ui/input.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/toolbar.hpp"
#include "core/view/view_geometry.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ALIGNEMENT_LARGEUR = 4;

// The first display of all: a size that SDL refuses would otherwise end every start, since it
// comes back from pimb.ini. A refused window leaves its size to the usual one, there too.
void Ouvrir_la_surface_de_secours(bool full_screen)
{
    if (!Set_Mode_SDL(LARGEUR_FENETRE_INITIALE, HAUTEUR_FENETRE_INITIALE, false))
        Erreur_SDL();
    Diagnostic("Erreur mode video obtenu différent de celui demandé !!", 0);
    if (!full_screen) {
        Mode_video[MODE_FENETRE].Largeur = Largeur_ecran;
        Mode_video[MODE_FENETRE].Hauteur = Hauteur_ecran;
    }
}

void Ouvrir_la_surface(int width, int height, bool full_screen)
{
    // The minimum is applied before the rounding to a multiple of 4: a width of 100 becomes 320,
    // which is 80 times 4.
    width = Round_div_max(Max(width, LARGEUR_MIN_ECRAN), ALIGNEMENT_LARGEUR) * ALIGNEMENT_LARGEUR;
    height = Max(height, HAUTEUR_MIN_ECRAN);
    if (Set_Mode_SDL(width, height, full_screen))
        return;
    // No surface yet means that there is no previous mode to return to.
    if (Ecran_SDL == nullptr)
        return Ouvrir_la_surface_de_secours(full_screen);
    // A failed switch may have destroyed the old surface, so that one is asked for again.
    if (!Set_Mode_SDL(Largeur_ecran, Hauteur_ecran, Plein_ecran))
        Erreur_SDL();
}

int Echelle_de_l_interface()
{
    // The tighter direction decides: 1280 x 480 gives 4 across and 2 down, hence 2. The maximal
    // setting then uses 2, and the reduced one 1.
    const int largest = Min(Largeur_ecran / LARGEUR_MIN_ECRAN, Hauteur_ecran / HAUTEUR_MIN_ECRAN);
    switch (Config.Ratio_menu) {
    case RATIO_MENU_MAXIMAL: return Max(largest, 1);
    case RATIO_MENU_REDUIT: return Max(largest - 1, 1);
    default: return 1;
    }
}

void Disposer_l_interface()
{
    // The scale comes first, because the strip width, the toolbar position and the text line below
    // are all computed from it.
    Menu_Facteur_X = Menu_Facteur_Y = Echelle_de_l_interface();
    const int strip_width = Largeur_ecran / Menu_Facteur_X - (COIN_PALETTE_DU_MENU.X + 1);
    // The division drops the remainder, so the strip may end short of the screen's edge. A cell is
    // at least 1 wide.
    Menu_Taille_couleur = Max(strip_width / COLONNES_PALETTE_DU_MENU, 1);
    Bouton[BOUTON_CHOIX_COULEUR].Largeur = COLONNES_PALETTE_DU_MENU * Menu_Taille_couleur - 1;
    Placer_le_menu();
    Menu_Ordonnee_Texte = Hauteur_ecran - COTE_GLYPHE * Menu_Facteur_Y;
}

void Changer_d_affichage(int width, int height, bool full_screen)
{
    Lier_pilotes_SDL();
    Ouvrir_la_surface(width, height, full_screen);
    // Sized after the surface is open, as the width obtained may differ from the one asked for.
    Buffer_de_ligne_horizontale.resize(Largeur_ecran);
    Set_palette(Principal_Palette);

    const int index = Plein_ecran ? Mode_plein_ecran(Largeur_ecran, Hauteur_ecran) : MODE_FENETRE;
    // A full-screen size that has no entry gives a negative index, and Resolution_actuelle then
    // keeps its value.
    if (index >= 0)
        Resolution_actuelle = index;
    Disposer_l_interface();
    Appliquer_sensibilite_souris();

    Brouillon_Decalage_X = Brouillon_Decalage_Y = 0;
    Brouillon_Loupe_Mode = false;
}

} // namespace

void Initialiser_mode_video(int width, int height, bool full_screen)
{
    // The raw request is compared, before minimum and rounding: asking for 100 x 100 with 320 x
    // 200 open still goes through the switch.
    if (width != Largeur_ecran || height != Hauteur_ecran || full_screen != Plein_ecran)
        Changer_d_affichage(width, height, full_screen);
    Principal_Decalage_X = Principal_Decalage_Y = 0;
    Recadrer_les_vues();
    // Clears the size noted from SDL_VIDEORESIZE, so that an old request is not acted on after
    // this change.
    Resize_Largeur = Resize_Hauteur = 0;
}

void Initialiser_mode_video(int index)
{
    const Fiche_mode_video mode = Mode_video[index];
    Initialiser_mode_video(mode.Largeur, mode.Hauteur, mode.En_plein_ecran);
}

void Placer_le_menu()
{
    // A hidden toolbar gets the screen's height, one row past the last, so the rows above
    // Menu_Ordonnee are the whole screen.
    Menu_Ordonnee = Hauteur_ecran - (Menu_visible ? HAUTEUR_MENU * Menu_Facteur_Y : 0);
}

void Appliquer_sensibilite_souris()
{
    // The shift can reach 0, as 1 >> 1 does, so each value is held at 1 or more.
    Sensibilite_souris(Max(Config.Sensibilite_X >> Mouse_Facteur_de_correction_X, 1),
                       Max(Config.Sensibilite_Y >> Mouse_Facteur_de_correction_Y, 1));
}

// Never returns, and callers rely on that by going on as if a surface existed. The message is
// printed before SDL is shut down.
void Erreur_SDL()
{
    std::puts(SDL_GetError());
    SDL_Quit();
    std::exit(ERREUR_INTERNE);
}
