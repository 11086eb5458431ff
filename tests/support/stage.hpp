// Runs a real program on SDL's dummy video driver and plays the user's part.
//
// The program's calls that read events, tell the time and flush the screen are wrapped at link
// time. It runs in a thread of its own, but never at the same time as the test: each function here
// lets it go on until it has taken the event and waits for the next one. Between two calls the test
// may therefore read and write the program's state freely.
//
// exit is wrapped too, since a fatal error ends the program through it. The function that let the
// program run then throws Arret_fatal, so that the test fails at once.
#pragma once

#include "common/geometry.hpp"
#include "common/key_codes.hpp"

#include <SDL_events.h>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Empty polls that follow an event, as a hand leaves them.
constexpr int PASSES_DE_REPOS = 2;

// The program called exit; what it printed is on the standard output.
struct Arret_fatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Starts the program, and returns when it first waits for the user. `check` runs after each step.
void Lancer_programme(std::function<int()> program, std::function<void()> check = {});

// Unwinds a program that has not ended by itself.
void Arreter_programme();

// The program's exit status, once it has ended.
std::optional<int> Statut_de_sortie();

// Queues these events all at once, then allows `idle` empty polls. SDL's keyboard follows their
// presses and releases.
void Envoyer(const std::vector<SDL_Event>& events, int idle = PASSES_DE_REPOS);
// SDL's own repeat of a key that it takes to be down, which leaves its keyboard as it is.
void Repeter(u16 code, int count = 1);

// Calls the function from the program's thread, so that it may open a window and wait in it.
void Executer(std::function<void()> action);

// Lets time pass. Time is simulated: each poll takes a millisecond.
void Patienter(int milliseconds);
// Lets the program run on its own until this long after the last events were sent, as a hand
// that holds still.
void Tenir(int milliseconds);

SDL_Event Evenement_touche(u16 code);
SDL_Event Evenement_touche_lachee(u16 code);
SDL_Event Evenement_caractere(char character);
SDL_Event Evenement_mouvement(Point screen);
// SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP.
SDL_Event Evenement_bouton(u8 type, int button);

void Deplacer_souris(Point screen);
void Enfoncer(int button = SDL_BUTTON_LEFT, int idle = PASSES_DE_REPOS);
// Releases the button last pressed.
void Relacher();
// One notch, SDL_BUTTON_WHEELUP or SDL_BUTTON_WHEELDOWN.
void Tourner_molette(int button = SDL_BUTTON_WHEELDOWN);
void Cliquer(Point screen, int button = SDL_BUTTON_LEFT);
// A click so quick that the program sees the button down for one pass only.
void Cliquer_bref(Point screen, int button = SDL_BUTTON_LEFT);
// Presses at the first point, moves through the others and releases at the last.
void Glisser(const std::vector<Point>& screen_path, int button = SDL_BUTTON_LEFT);

// A key code, such as 'u' or TOUCHE_SHIFT | SDLK_F2. The key stays down, as far as the program
// can tell, until it is let go.
void Presser(u16 code);
// Lets the key go: only its symbol counts, and the modifiers that are still held.
void Lacher(u16 code);
// Presses the key and lets it go so quickly that the program sees it down for one pass only.
void Frapper(u16 code);
void Taper(const std::string& text);
// The SDL modifiers that are held from now on.
void Tenir_modificateurs(SDLMod modifiers);

// The window loses the keyboard to another: the releases of the keys held now go there.
void Perdre_le_clavier();

// Where the keyboard follows the pointer: the pointer leaves the window, the key is let go over
// another window, which has the release, and the pointer comes back. SDL sends no event for the
// release but reads its keyboard again, and goes on repeating the key.
void Sortir_la_souris();
void Lacher_ailleurs(u16 code);
void Rentrer_la_souris(Point screen);

void Redimensionner(int width, int height);
void Demander_fermeture();

// Makes SDL refuse the next `count` video modes.
void Refuser_modes_video(int count);

// How many events the program has been sent.
i64 Nombre_d_evenements();
// The last of them, with its number, in words.
std::string Dernier_evenement();

// Whether the program is blocked until a key comes, as in a text field.
bool Attend_une_touche();

// Calls of SDL_UpdateRect so far, but for those made while a Flushs_non_comptes lives.
int Nombre_de_flushs();
struct Flushs_non_comptes {
    int Avant = Nombre_de_flushs();
    ~Flushs_non_comptes();
};

// Runs the action in this thread and returns the rectangles that it flushed, as they were asked.
std::vector<Rectangle> Flushs_pendant(const std::function<void()>& action);

// The first pixel of an 8-bit surface that differs from what has been flushed.
std::optional<Point> Pixel_non_flushe();

// Where the program last put the system's mouse.
std::optional<Point> Derniere_teleportation();
