#include "core/screen/surface.hpp"

#include "core/screen/errors.hpp"
#include "core/state/screen.hpp"

#include <SDL.h>

bool Set_Mode_SDL(int width, int height, bool full_screen)
{
    SDL_Surface* surface =
        SDL_SetVideoMode(width, height, 8, SDL_RESIZABLE | (full_screen ? SDL_FULLSCREEN : 0));
    SDL_ShowCursor(SDL_DISABLE);
    if (surface == nullptr) {
        Diagnostic("Erreur changement de mode video !!", 0);
        return false;
    }
    // sdl12-compat would keep the mouse captive in the window after full screen.
    if (!full_screen)
        SDL_WM_GrabInput(SDL_GRAB_OFF);
    if (surface->w != width || surface->h != height)
        Diagnostic("Erreur mode video obtenu différent de celui demandé !!", 0);

    Ecran_SDL = surface;
    Ecran = static_cast<u8*>(surface->pixels);
    Pas_ecran = surface->pitch;
    Largeur_ecran = surface->w;
    Hauteur_ecran = surface->h;
    Plein_ecran = full_screen;
    return true;
}

Rectangle Zone_ecran()
{
    return {0, 0, Largeur_ecran, Hauteur_ecran};
}

void UpdateRect(Rectangle area)
{
    // SDL takes an empty rectangle for the whole screen, and drops one that passes an edge.
    const Rectangle visible = Intersection(area, Zone_ecran());
    if (!visible.Vide())
        SDL_UpdateRect(Ecran_SDL, visible.X, visible.Y, visible.Largeur, visible.Hauteur);
}
