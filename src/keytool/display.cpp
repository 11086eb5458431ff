#include "keytool/display.hpp"

#include "common/key_codes.hpp"

#include <SDL.h>

namespace vostel {
namespace {

constexpr int DELAI_DE_REPETITION = 250; // milliseconds
constexpr int INTERVALLE_DE_REPETITION = 32;

SDL_Surface* Ecran = nullptr;
Fiche_fonte_bitmap MyFont;

} // namespace

Affichage::Affichage(Fiche_fonte_bitmap font)
{
    MyFont = std::move(font);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return;
    Ecran = SDL_SetVideoMode(LARGEUR_ECRAN, HAUTEUR_ECRAN, 8, 0);
    SDL_WM_SetCaption("Pimbra configuration tool", "../pimb.gif");
    SDL_EnableKeyRepeat(DELAI_DE_REPETITION, INTERVALLE_DE_REPETITION);
    SDL_EnableUNICODE(SDL_ENABLE);
}

Affichage::~Affichage()
{
    MyFont = {};
    Ecran = nullptr;
    SDL_Quit();
}

bool Affichage::Ouvert()
{
    return Ecran != nullptr;
}

void Cadre(Rectangle area, Couleur colour)
{
    SDL_Rect rectangle = {static_cast<i16>(area.X), static_cast<i16>(area.Y),
                          static_cast<u16>(area.Largeur), static_cast<u16>(area.Hauteur)};
    SDL_FillRect(Ecran, &rectangle, colour);
}

void Texte(Point corner, std::string_view text)
{
    Fonte_bitmap_Ecrire(Ecran, MyFont, corner.X, corner.Y, text);
}

u16 Lire_Touche()
{
    SDL_UpdateRect(Ecran, 0, 0, LARGEUR_ECRAN, HAUTEUR_ECRAN);
    u16 key = 0;
    while (key == 0) {
        SDL_Event event;
        if (SDL_WaitEvent(&event) != 0 && event.type == SDL_KEYDOWN)
            key = Conversion_Touche(event.key.keysym);
    }
    return key;
}

} // namespace vostel
