#include "keytool/display.hpp"

#include "common/key_codes.hpp"

#include <SDL.h>
#include <csignal>

namespace vostel {
namespace {

constexpr int PAS_D_ATTENTE = 10; // milliseconds between two looks at the events, as SDL's own

constexpr int SIGNAUX_D_ARRET[] = {SIGINT, SIGTERM};

SDL_Surface* Ecran = nullptr;
Fiche_fonte_bitmap MyFont;

volatile std::sig_atomic_t Signal_recu = 0;
struct sigaction Gestions_d_avant[std::size(SIGNAUX_D_ARRET)];

extern "C" void Noter_le_signal(int signal)
{
    Signal_recu = signal;
}

// SDL would turn these signals into the quit request that also comes from the close button, which
// the list ignores. A signal that the shell made the program ignore stays ignored.
void Prendre_les_signaux()
{
    Signal_recu = 0;
    struct sigaction ours = {};
    ours.sa_handler = Noter_le_signal;
    sigemptyset(&ours.sa_mask);
    for (std::size_t index = 0; index < std::size(SIGNAUX_D_ARRET); ++index) {
        sigaction(SIGNAUX_D_ARRET[index], nullptr, &Gestions_d_avant[index]);
        if (Gestions_d_avant[index].sa_handler != SIG_IGN)
            sigaction(SIGNAUX_D_ARRET[index], &ours, nullptr);
    }
}

// Before SDL_Quit, which takes its own handlers away only when it finds them in place.
void Rendre_les_signaux()
{
    for (std::size_t index = 0; index < std::size(SIGNAUX_D_ARRET); ++index)
        sigaction(SIGNAUX_D_ARRET[index], &Gestions_d_avant[index], nullptr);
}

void Afficher_tout()
{
    SDL_UpdateRect(Ecran, 0, 0, LARGEUR_ECRAN, HAUTEUR_ECRAN);
}

} // namespace

Affichage::Affichage(Fiche_fonte_bitmap font)
{
    MyFont = std::move(font);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return;
    Prendre_les_signaux();
    Ecran = SDL_SetVideoMode(LARGEUR_ECRAN, HAUTEUR_ECRAN, 8, 0);
    SDL_WM_SetCaption("Pimbra configuration tool", "../pimb.gif");
    SDL_EnableKeyRepeat(DELAI_DE_REPETITION, INTERVALLE_DE_REPETITION);
    SDL_EnableUNICODE(SDL_ENABLE);
}

Affichage::~Affichage()
{
    MyFont = {};
    Ecran = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        Rendre_les_signaux();
    SDL_Quit();
}

bool Affichage::Ouvert()
{
    return Ecran != nullptr;
}

int Signal_d_arret()
{
    return Signal_recu;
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

int Largeur_du_texte(std::string_view text)
{
    return Fonte_bitmap_Largeur(MyFont, text);
}

u16 Lire_Touche()
{
    Afficher_tout();
    for (;;) {
        if (Signal_recu != 0)
            throw Arret_par_signal{};
        SDL_Event event;
        if (SDL_PollEvent(&event) == 0) {
            SDL_Delay(PAS_D_ATTENTE);
            continue;
        }
        if (event.type == SDL_KEYDOWN) {
            if (const u16 key = Conversion_Touche(event.key.keysym); key != 0)
                return key;
        }
        // On X11 SDL reports a window that another program destroyed only as a hidden one. A
        // window that is merely hidden takes a flush without harm; on one that is gone SDL's X
        // error ends the program, which would otherwise wait for keys that can no longer come.
        if (event.type == SDL_ACTIVEEVENT && event.active.gain == 0 &&
            (event.active.state & SDL_APPACTIVE) != 0)
            Afficher_tout();
    }
}

} // namespace vostel
