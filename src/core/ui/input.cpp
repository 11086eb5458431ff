#include "core/ui/input.hpp"

#include "common/key_codes.hpp"
#include "common/numbers.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/surface.hpp"
#include "core/screen/timing.hpp"
#include "core/state/input.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/operation.hpp"
#include "core/state/screen.hpp"
#include "core/state/shortcuts.hpp"
#include "core/state/windows.hpp"
#include "core/view/view_geometry.hpp"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The state that the next Get_input will publish.
int INPUT_Nouveau_Mouse_X = 0;
int INPUT_Nouveau_Mouse_Y = 0;
int INPUT_Nouveau_Mouse_K = CLIC_AUCUN;

u16 dropped_key = 0;

// The key that holds the button down in the mouse's stead, without its modifiers, or 0 while the
// mouse holds it. Each source ends only the click it began: a tap of a click key in a mouse drag
// ends nothing, and nor does a mouse click in a key's hold. Its release ends the click whichever
// modifier was let go first.
u16 click_key = 0;

// The keys that are down as far as the events tell, without their modifiers.
std::vector<u16> keys_down;

// The click keys among them. Their keyboard repeat is no input: it makes no new click, and types
// nothing in a field that the key opened.
std::vector<u16> held_keys;

// The keys that SDL let go with no event. SDL goes on repeating such a key until it is pressed
// again, and those repeats are no input either.
std::vector<u16> keys_let_go_unseen;

// SDL 1.2 keeps no more events than this.
constexpr int TAILLE_DE_LA_FILE = 128;

u16 Touche_sans_modificateurs(const SDL_keysym& key)
{
    return Conversion_Touche(key) & TOUCHE_SANS_MODIFICATEURS;
}

bool Est_dans(const std::vector<u16>& keys, u16 key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Ajouter(std::vector<u16>& keys, u16 key)
{
    if (!Est_dans(keys, key))
        keys.push_back(key);
}

void Oublier_la_touche(u16 key)
{
    std::erase(keys_down, key);
    std::erase(held_keys, key);
    std::erase(keys_let_go_unseen, key);
}

void Oublier_le_clavier()
{
    keys_down.clear();
    held_keys.clear();
    keys_let_go_unseen.clear();
}

bool Est_une_touche_du_clic(const SDL_keysym& key)
{
    const u16 code = Conversion_Touche(key);
    return code != 0 && (code == Config_Touche[SPECIAL_CLICK_LEFT] ||
                         code == Config_Touche[SPECIAL_CLICK_RIGHT]);
}

// Whether SDL's keyboard says that the key is up while no release of it waits in the queue. SDL 1.2
// lets a key go so when it was let go over another window that had the keyboard through the
// pointer: the release goes there, and SDL reads the keyboard again when the pointer comes back.
bool Lachee_sans_evenement(u16 key)
{
    if (key >= SDLK_LAST || SDL_GetKeyState(nullptr)[key] != 0)
        return false;
    std::array<SDL_Event, TAILLE_DE_LA_FILE> queued;
    const int count =
        Max(0, SDL_PeepEvents(queued.data(), TAILLE_DE_LA_FILE, SDL_PEEKEVENT, SDL_KEYUPMASK));
    return std::none_of(queued.begin(), queued.begin() + count, [&](const SDL_Event& release) {
        return Touche_sans_modificateurs(release.key.keysym) == key;
    });
}

bool Lache_la_touche_du_clic(const SDL_Event& event)
{
    return event.type == SDL_KEYUP && click_key != 0 &&
           Touche_sans_modificateurs(event.key.keysym) == click_key;
}

bool Perd_le_clavier(const SDL_Event& event)
{
    return event.type == SDL_ACTIVEEVENT && event.active.gain == 0 &&
           (event.active.state & SDL_APPINPUTFOCUS) != 0;
}

void Finir_le_clic_de_la_touche()
{
    if (click_key != 0)
        INPUT_Nouveau_Mouse_K = CLIC_AUCUN;
    click_key = 0;
}

// A key let go with no event ends its click as its release would have.
void Suivre_le_clavier()
{
    for (std::size_t at = keys_down.size(); at-- > 0;) {
        const u16 key = keys_down[at];
        if (!Lachee_sans_evenement(key))
            continue;
        if (key == click_key)
            Finir_le_clic_de_la_touche();
        Oublier_la_touche(key);
        keys_let_go_unseen.push_back(key);
    }
}

// Returns whether the press is input: a repeat of a held click key, or of a key let go with no
// event, is not.
bool Noter_la_pression(const SDL_keysym& pressed)
{
    const u16 key = Touche_sans_modificateurs(pressed);
    if (key == 0)
        return true;
    if (Est_dans(held_keys, key))
        return false;
    if (Est_dans(keys_let_go_unseen, key)) {
        if (Lachee_sans_evenement(key))
            return false;
        std::erase(keys_let_go_unseen, key);
    }
    Ajouter(keys_down, key);
    if (Est_une_touche_du_clic(pressed))
        Ajouter(held_keys, key);
    return true;
}

Point Position_en_attente()
{
    return {INPUT_Nouveau_Mouse_X, INPUT_Nouveau_Mouse_Y};
}

// Returns whether the position had to be changed to lie in the area.
bool Placer_souris(Point position, Rectangle area)
{
    INPUT_Nouveau_Mouse_X = Max(area.X, Min(position.X, area.Fin_X() - 1));
    INPUT_Nouveau_Mouse_Y = Max(area.Y, Min(position.Y, area.Fin_Y() - 1));
    return Position_en_attente() != position;
}

void Teleporter_souris()
{
    SDL_WarpMouse(INPUT_Nouveau_Mouse_X << Mouse_Facteur_de_correction_X,
                  INPUT_Nouveau_Mouse_Y << Mouse_Facteur_de_correction_Y);
}

// What no reader of events may lose, so every reader passes each event that it takes through here.
// Without the motion, a click made after a text entry would land where the mouse was before it;
// without the click keys' presses and releases, a button would stay down or a repeat would click.
// A key's release goes to the window that has the keyboard, so a click key held when the window
// loses it ends its click then. Returns whether the event is input (see Noter_la_pression).
bool Gere_Evenement_SDL(const SDL_Event& event)
{
    bool input = true;
    switch (event.type) {
    case SDL_VIDEORESIZE:
        Resize_Largeur = event.resize.w;
        Resize_Hauteur = event.resize.h;
        break;
    case SDL_QUIT: Quit_demande = true; break;
    case SDL_KEYDOWN: input = Noter_la_pression(event.key.keysym); break;
    case SDL_KEYUP:
        if (Lache_la_touche_du_clic(event))
            Finir_le_clic_de_la_touche();
        Oublier_la_touche(Touche_sans_modificateurs(event.key.keysym));
        break;
    case SDL_ACTIVEEVENT:
        if (Perd_le_clavier(event)) {
            Finir_le_clic_de_la_touche();
            Oublier_le_clavier();
        }
        break;
    case SDL_MOUSEMOTION:
        INPUT_Nouveau_Mouse_X = event.motion.x >> Mouse_Facteur_de_correction_X;
        INPUT_Nouveau_Mouse_Y = event.motion.y >> Mouse_Facteur_de_correction_Y;
        break;
    default: break;
    }
    Suivre_le_clavier();
    return input;
}

void Avancer_souris(Point step)
{
    if (!Placer_souris(Position_en_attente() + step, Zone_ecran()))
        Teleporter_souris();
}

// A press of the button that the mouse holds adds nothing; one of the other button takes the
// click from the mouse, as the mouse's own press takes it from a key.
void Cliquer_au_clavier(const SDL_keysym& key, int button)
{
    const u16 pressed = Touche_sans_modificateurs(key);
    if (INPUT_Nouveau_Mouse_K == button && click_key == 0)
        return;
    click_key = pressed;
    INPUT_Nouveau_Mouse_K = button;
}

void Cliquer_a_la_souris(int button)
{
    if (INPUT_Nouveau_Mouse_K == button && click_key != 0)
        return;
    click_key = 0;
    INPUT_Nouveau_Mouse_K = button;
}

void Souris_au_clavier(const SDL_keysym& key)
{
    if (Touche == Config_Touche[SPECIAL_MOUSE_UP])
        Avancer_souris({0, -1});
    else if (Touche == Config_Touche[SPECIAL_MOUSE_DOWN])
        Avancer_souris({0, 1});
    else if (Touche == Config_Touche[SPECIAL_MOUSE_LEFT])
        Avancer_souris({-1, 0});
    else if (Touche == Config_Touche[SPECIAL_MOUSE_RIGHT])
        Avancer_souris({1, 0});
    else if (Touche == Config_Touche[SPECIAL_CLICK_LEFT])
        Cliquer_au_clavier(key, CLIC_GAUCHE);
    else if (Touche == Config_Touche[SPECIAL_CLICK_RIGHT])
        Cliquer_au_clavier(key, CLIC_DROIT);
}

// What a button means while it is held. The wheel's notches come as a press and a release at once,
// and the wheel holds nothing: its release must not end the click of a button that is still down.
int Clic_du_bouton(u8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return CLIC_GAUCHE;
    case SDL_BUTTON_MIDDLE:
    case SDL_BUTTON_RIGHT: return CLIC_DROIT;
    default: return CLIC_AUCUN;
    }
}

bool Relache_un_bouton(const SDL_Event& event)
{
    return event.type == SDL_MOUSEBUTTONUP && Clic_du_bouton(event.button.button) != CLIC_AUCUN;
}

// The mouse's release ends the click only while the mouse holds it.
bool Termine_le_clic(const SDL_Event& event)
{
    if (click_key != 0)
        return Lache_la_touche_du_clic(event) || Perd_le_clavier(event);
    return Relache_un_bouton(event);
}

void Traiter_evenement(const SDL_Event& event)
{
    const bool ends = Termine_le_clic(event);
    if (!Gere_Evenement_SDL(event))
        return;
    switch (event.type) {
    case SDL_KEYDOWN:
        Touche = Conversion_Touche(event.key.keysym);
        Touche_ANSI = Conversion_ANSI(event.key.keysym);
        if (Touche != 0)
            Souris_au_clavier(event.key.keysym);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (const int held = Clic_du_bouton(event.button.button); held != CLIC_AUCUN)
            Cliquer_a_la_souris(held);
        break;
    case SDL_MOUSEBUTTONUP:
        if (ends)
            INPUT_Nouveau_Mouse_K = CLIC_AUCUN;
        break;
    default: break;
    }
}

Rectangle Vue_du_trace()
{
    if (Loupe_Mode && Operation_dans_loupe)
        return {Principal_X_Zoom, 0, Largeur_ecran - Principal_X_Zoom, Menu_Ordonnee};
    return {0, 0, Largeur_vue_normale(), Menu_Ordonnee};
}

bool Touche_permise_pendant_le_trace()
{
    const auto* first = &Config_Touche[SPECIAL_NEXT_FORECOLOR];
    const auto* end = &Config_Touche[SPECIAL_PREVIOUS_USER_BACKCOLOR] + 1;
    return Autoriser_changement_de_couleur_pendant_operation &&
           std::find(first, end, Touche) != end;
}

void Publier()
{
    if (Position_en_attente() == Point{Mouse_X, Mouse_Y} && INPUT_Nouveau_Mouse_K == Mouse_K)
        return;
    const Curseur_masque hidden;
    Mouse_X = INPUT_Nouveau_Mouse_X;
    Mouse_Y = INPUT_Nouveau_Mouse_Y;
    if (Mouse_K != INPUT_Nouveau_Mouse_K)
        Instant_du_clic = SDL_GetTicks();
    Mouse_K = INPUT_Nouveau_Mouse_K;
    Calculer_coordonnees_pinceau();
}

void Vider_la_file(u32 event_mask)
{
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, event_mask) > 0) {
        const bool ends = Termine_le_clic(event);
        Gere_Evenement_SDL(event);
        if (ends)
            break;
    }
    Mouse_K = INPUT_Nouveau_Mouse_K = CLIC_AUCUN;
    click_key = 0;
}

} // namespace

void Get_input()
{
    Touche = dropped_key = 0;
    if (SDL_Event event; SDL_PollEvent(&event) != 0)
        Traiter_evenement(event);
    else
        Suivre_le_clavier();
    Placer_souris(Position_en_attente(), Zone_ecran());

    // A box opened in the middle of a stroke needs the whole screen and every key.
    if (Operation_Taille_pile != 0 && Fenetre == 0) {
        if (Placer_souris(Position_en_attente(), Vue_du_trace()))
            Teleporter_souris();
        if (!Touche_permise_pendant_le_trace())
            dropped_key = std::exchange(Touche, 0);
    }
    Publier();
    Flush_update();
}

u16 Touche_du_trace()
{
    return dropped_key;
}

u32 Duree_du_clic()
{
    return SDL_GetTicks() - Instant_du_clic;
}

void Attendre_fin_de_click()
{
    Vider_la_file(SDL_ALLEVENTS);
}

void Marquer_une_pause(int steps)
{
    Tempo_jauge(steps);
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0 &&
           event.type == SDL_MOUSEMOTION) {
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTIONMASK);
        Gere_Evenement_SDL(event);
    }
}

u16 Get_key()
{
    Vider_la_file(SDL_ALLEVENTS & ~SDL_KEYDOWNMASK);
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0)
        if (Gere_Evenement_SDL(event) && event.type == SDL_KEYDOWN)
            return Conversion_ANSI(event.key.keysym);
    return SDLK_ESCAPE;
}

bool Shift_enfonce()
{
    return (SDL_GetModState() & KMOD_SHIFT) != 0;
}

void Set_mouse_position(Point screen)
{
    Placer_souris(screen, Zone_ecran());
    Teleporter_souris();
}

void Sensibilite_souris(int /*x_sensitivity*/, int /*y_sensitivity*/)
{
    std::puts("Sensibilite_souris non implémenté!");
}
