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

// The click keys that are down, without their modifiers. Their keyboard repeat is no input: it
// makes no new click, and types nothing in a field that the key opened.
std::vector<u16> held_keys;

u16 Touche_sans_modificateurs(const SDL_keysym& key)
{
    return Conversion_Touche(key) & TOUCHE_SANS_MODIFICATEURS;
}

bool Est_tenue(u16 key)
{
    return std::find(held_keys.begin(), held_keys.end(), key) != held_keys.end();
}

bool Repete_une_touche_du_clic(const SDL_Event& event)
{
    return event.type == SDL_KEYDOWN && Est_tenue(Touche_sans_modificateurs(event.key.keysym));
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

// What no reader of events may lose. Without the motion, a click made after a text entry would
// land where the mouse was before it; without the click key's release, its button would stay down.
// A key's release goes to the window that has the keyboard, so a click key held when the window
// loses it ends its click then.
void Gere_Evenement_SDL(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_VIDEORESIZE:
        Resize_Largeur = event.resize.w;
        Resize_Hauteur = event.resize.h;
        break;
    case SDL_QUIT: Quit_demande = true; break;
    case SDL_KEYUP:
        if (Lache_la_touche_du_clic(event))
            Finir_le_clic_de_la_touche();
        std::erase(held_keys, Touche_sans_modificateurs(event.key.keysym));
        break;
    case SDL_ACTIVEEVENT:
        if (Perd_le_clavier(event)) {
            Finir_le_clic_de_la_touche();
            held_keys.clear();
        }
        break;
    case SDL_MOUSEMOTION:
        INPUT_Nouveau_Mouse_X = event.motion.x >> Mouse_Facteur_de_correction_X;
        INPUT_Nouveau_Mouse_Y = event.motion.y >> Mouse_Facteur_de_correction_Y;
        break;
    default: break;
    }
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
    held_keys.push_back(pressed);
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
    if (Repete_une_touche_du_clic(event))
        return;
    const bool ends = Termine_le_clic(event);
    Gere_Evenement_SDL(event);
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
    while (SDL_WaitEvent(&event) != 0) {
        if (Repete_une_touche_du_clic(event))
            continue;
        if (event.type == SDL_KEYDOWN)
            return Conversion_ANSI(event.key.keysym);
        Gere_Evenement_SDL(event);
    }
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
