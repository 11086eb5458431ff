/*
 * Runs the program in a thread of its own and passes one baton between it and the test, so that
 * only the holder goes on. The test's functions queue events, set how long the program may idle,
 * and hand the baton over; the wrapped SDL calls take from the queue in the program's thread and
 * hand it back once they have nothing left to give. The variables below are shared without locks
 * of their own, since each handover goes through the mutex. Lancer_programme comes before any
 * event, and Arreter_programme must join the thread before another launch.
 */
#include "support/stage.hpp"

#include "common/temporary_value.hpp"
#include "support/simulated_time.hpp"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// Thrown in the program's thread to unwind it, and caught in Lancer_programme. It has no base
// class, so a handler for std::exception lets it through.
struct Arret_demande {};

std::thread program_thread;
std::mutex baton;
std::condition_variable baton_passed;
// Guarded by `baton`. Both waits test it, so a spurious wake-up, or a handover that comes before
// the wait, does no harm.
bool program_has_turn = false;
bool stop_requested = false;
// Empty as long as the program runs; -1 after a requested stop.
std::optional<int> exit_status;
bool stopped_in_exit = false;
std::function<void()> after_each_step;

std::deque<SDL_Event> queue;
std::function<void()> pending_action;
int idle_polls_left = 0;
u32 idle_until = 0; // and polls are idle until then
u32 sent_at = 0;    // when the last events were queued
i64 event_count = 0;
SDL_Event last_event = {};
bool blocked = false;
SDLMod held_modifiers = KMOD_NONE;
// As SDL's keyboard: what the events queued so far have left down.
std::array<Uint8, SDLK_LAST> keyboard = {};
u8 held_button = SDL_BUTTON_LEFT;

// One byte per pixel, in rows packed `w` bytes apart, whereas the rows of the surface lie `pitch`
// bytes apart.
std::vector<u8> flushed;
int flush_count = 0;
// Points to a vector local to Flushs_pendant, and is null when nothing is logged.
std::vector<Rectangle>* flush_log = nullptr;
int modes_to_refuse = 0;
std::optional<Point> last_warp;

// The flag changes under the mutex: otherwise the other thread could test it, miss the
// notification and then sleep for good.
void Donner_la_main(bool to_program)
{
    const std::lock_guard lock(baton);
    program_has_turn = to_program;
    baton_passed.notify_all();
}

void Attendre_la_main(bool as_program)
{
    std::unique_lock lock(baton);
    baton_passed.wait(lock, [&] { return program_has_turn == as_program; });
}

// In the test's thread.
void Laisser_tourner(int idle)
{
    // A program that has ended would never give the baton back.
    if (exit_status)
        return;
    idle_polls_left = idle;
    Donner_la_main(true);
    Attendre_la_main(false);
    if (stopped_in_exit) {
        // Its thread stays in exit for good: joined, it would hang the test, and left joinable, it
        // would end the process when the thread object is destroyed.
        program_thread.detach();
        // Events that the program left must not reach the next one.
        queue.clear();
        throw Arret_fatal("the program stopped on a fatal error, with status " +
                          std::to_string(*exit_status));
    }
    if (!exit_status && after_each_step)
        after_each_step();
}

// In the program's thread.
void Attendre_le_test()
{
    // The test's thread would wait here for a baton that only itself could hand over.
    if (std::this_thread::get_id() != program_thread.get_id())
        throw std::logic_error("this call waits for the user: make it through Executer");
    Donner_la_main(false);
    Attendre_la_main(true);
    if (stop_requested)
        throw Arret_demande{};
    // Emptied before the call: the action may poll and come back here, where it would start a
    // second time.
    if (pending_action)
        std::exchange(pending_action, nullptr)();
}

// The queue must not be empty. 1 is what SDL returns when there is an event.
int Prendre_evenement(SDL_Event* event)
{
    *event = queue.front();
    queue.pop_front();
    return 1;
}

// SDL reads the keyboard as it queues the events.
void Suivre_le_clavier(const SDL_Event& event)
{
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        keyboard.at(event.key.keysym.sym) = event.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    else if (event.type == SDL_ACTIVEEVENT && event.active.gain == 0 &&
             (event.active.state & SDL_APPINPUTFOCUS) != 0)
        keyboard.fill(SDL_RELEASED);
}

// Counts events as they are queued, whether or not the program takes them. The keyboard is left
// alone, which Repeter relies on.
void Mettre_en_file(const std::vector<SDL_Event>& events)
{
    event_count += std::ssize(events);
    if (!events.empty())
        last_event = events.back();
    sent_at = Instant_simule;
    queue.insert(queue.end(), events.begin(), events.end());
}

SDL_Event Evenement(u8 type)
{
    SDL_Event event = {};
    event.type = type;
    return event;
}

const u8* Ligne_de_surface(const SDL_Surface* surface, int y)
{
    return static_cast<const u8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {

// The linker's wrap option sends calls of exit to __wrap_exit and gives this name to the original.
[[noreturn]] void __real_exit(int status);

// The real exit, in the program's thread, runs the static destructors while the test waits for the
// baton, and destroying the condition variable that it waits on blocks for good. So the program's
// thread hands the status over instead, and stays here, since exit never returns.
[[noreturn]] void __wrap_exit(int status)
{
    if (std::this_thread::get_id() != program_thread.get_id())
        __real_exit(status);
    // The message must show even when the test's process ends without flushing, as a death test's
    // child does.
    std::fflush(nullptr);
    // Both are set before the baton passes, since Laisser_tourner reads them as soon as it wakes.
    exit_status = status;
    stopped_in_exit = true;
    Donner_la_main(false);
    for (;;)
        pause();
}

SDL_Surface* __real_SDL_SetVideoMode(int width, int height, int depth, Uint32 flags);

SDL_Surface* __wrap_SDL_SetVideoMode(int width, int height, int depth, Uint32 flags)
{
    // A null surface is how SDL reports a mode that it cannot set.
    if (modes_to_refuse > 0) {
        --modes_to_refuse;
        return nullptr;
    }
    SDL_Surface* surface = __real_SDL_SetVideoMode(width, height, depth, flags);
    if (surface != nullptr)
        flushed.assign(static_cast<std::size_t>(surface->w) * surface->h, 0);
    return surface;
}

// As SDL's own: a size of 0 stands for the screen's, and a rectangle past the edge is dropped.
void __wrap_SDL_UpdateRect(SDL_Surface* surface, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    // Counted and logged before the test of the edges, so a dropped rectangle still appears in
    // both.
    ++flush_count;
    const Rectangle area = {x, y, w == 0 ? surface->w : static_cast<int>(w),
                            h == 0 ? surface->h : static_cast<int>(h)};
    if (flush_log != nullptr)
        flush_log->push_back(area);
    // On a surface 320 wide, a rectangle 20 wide at x = 310 ends at 330: nothing of it is copied,
    // not even the part inside.
    if (Intersection(area, {0, 0, surface->w, surface->h}) != area)
        return;
    for (int row = area.Y; row < area.Fin_Y(); ++row)
        std::memcpy(&flushed[row * surface->w + x], Ligne_de_surface(surface, row) + x,
                    area.Largeur);
}

int __wrap_SDL_PollEvent(SDL_Event* event)
{
    ++Instant_simule;
    // The baton goes back only when no event, idle poll or held time is left. It is a loop because
    // the test may return without an event: after events sent at 1000, Tenir(50) lets polls come
    // back empty until the clock reaches 1050.
    while (queue.empty() && idle_polls_left == 0 && Instant_simule >= idle_until)
        Attendre_le_test();
    if (!queue.empty())
        return Prendre_evenement(event);
    // While Tenir lasts, the count is already 0. Below that, it would no longer satisfy the test
    // above.
    if (idle_polls_left > 0)
        --idle_polls_left;
    return 0;
}

int __wrap_SDL_WaitEvent(SDL_Event* event)
{
    // Set before the wait, so that the test sees it through Attend_une_touche. Idle polls and the
    // clock count for nothing here.
    blocked = true;
    while (queue.empty())
        Attendre_le_test();
    blocked = false;
    return Prendre_evenement(event);
}

// Goes through the queue from the oldest event, leaves those outside the mask in their place, and
// returns at once even if it finds none.
int __wrap_SDL_PeepEvents(SDL_Event* events, int count, SDL_eventaction action, Uint32 mask)
{
    int found = 0;
    for (auto queued = queue.begin(); queued != queue.end() && found < count;) {
        if ((SDL_EVENTMASK(queued->type) & mask) == 0) {
            ++queued;
            continue;
        }
        events[found++] = *queued;
        // erase invalidates the iterator and gives the next one, so the step forward is for events
        // that stay.
        queued = action == SDL_GETEVENT ? queue.erase(queued) : queued + 1;
    }
    return found;
}

void __wrap_SDL_WarpMouse(Uint16 x, Uint16 y)
{
    last_warp = {x, y};
}

// Independent of the modifiers inside a key event: only Tenir_modificateurs changes these.
SDLMod __wrap_SDL_GetModState()
{
    return held_modifiers;
}

// The caller may keep the pointer: the array lasts as long as the process, and later changes show
// through it.
Uint8* __wrap_SDL_GetKeyState(int* count)
{
    if (count != nullptr)
        *count = SDLK_LAST;
    return keyboard.data();
}
}
// NOLINTEND(bugprone-reserved-identifier)

void Lancer_programme(std::function<int()> program, std::function<void()> check)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    exit_status.reset();
    stopped_in_exit = false;
    stop_requested = false;
    keyboard.fill(SDL_RELEASED);
    after_each_step = std::move(check);
    program_thread = std::thread([program = std::move(program)] {
        // Waits for the Laisser_tourner below, by which time program_thread is assigned. The
        // wrapped calls compare their own thread with it.
        Attendre_la_main(true);
        try {
            exit_status = program();
        } catch (const Arret_demande&) {
            // A status is needed here too, or Laisser_tourner would run the check on a program
            // that is gone.
            exit_status = -1;
            SDL_Quit();
        }
        // Reached after a normal end and after a requested stop, since the test is waiting in both
        // cases. Any other exception leaves the thread and terminates the process.
        Donner_la_main(false);
    });
    Laisser_tourner(PASSES_DE_REPOS);
}

void Arreter_programme()
{
    // True before a launch, after an earlier stop and after a fatal error, which detaches the
    // thread.
    if (!program_thread.joinable())
        return;
    // The program wakes in Attendre_le_test and throws there. If it has already ended,
    // Laisser_tourner returns at once and only the join remains.
    stop_requested = true;
    Laisser_tourner(0);
    program_thread.join();
    queue.clear();
}

std::optional<int> Statut_de_sortie()
{
    return exit_status;
}

void Envoyer(const std::vector<SDL_Event>& events, int idle)
{
    // The keyboard takes in all the events before the program reads the first. A press and its
    // release sent together would thus show the key as up from the start, so Frapper sends them in
    // two calls.
    std::for_each(events.begin(), events.end(), Suivre_le_clavier);
    Mettre_en_file(events);
    Laisser_tourner(idle);
}

void Repeter(u16 code, int count)
{
    Mettre_en_file(std::vector(count, Evenement_touche(code)));
    Laisser_tourner(PASSES_DE_REPOS);
}

// May return before the action has ended, if that waits for the user; the next calls then drive
// it.
void Executer(std::function<void()> action)
{
    pending_action = std::move(action);
    Laisser_tourner(PASSES_DE_REPOS);
}

// The clock jumps in one go, so the program sees the whole delay at its next poll. With Tenir it
// polls all the way through.
void Patienter(int milliseconds)
{
    Instant_simule += milliseconds;
    Laisser_tourner(PASSES_DE_REPOS);
}

void Tenir(int milliseconds)
{
    // Counted from the events, not from now: the idle polls already made are part of the time. If
    // it is already past, the program hands the baton straight back.
    idle_until = sent_at + milliseconds;
    Laisser_tourner(0);
}

SDL_Event Evenement_touche(u16 code)
{
    SDL_Event event = Evenement(SDL_KEYDOWN);
    const int symbol = code & TOUCHE_SANS_MODIFICATEURS;
    const bool shift = (code & TOUCHE_SHIFT) != 0;
    event.key.keysym.sym = static_cast<SDLKey>(symbol);
    event.key.keysym.mod =
        static_cast<SDLMod>((shift ? KMOD_LSHIFT : 0) | (code & TOUCHE_CTRL ? KMOD_LCTRL : 0) |
                            (code & TOUCHE_ALT ? KMOD_LALT : 0));
    // Keys past SDLK_DELETE, such as the function keys, give no character. TOUCHE_SHIFT | 'u'
    // gives the symbol 'u', KMOD_LSHIFT and the character 'U'.
    if (symbol <= SDLK_DELETE)
        event.key.keysym.unicode = shift ? std::toupper(symbol) : symbol;
    return event;
}

// The event's own x and y stay 0; Cliquer, Cliquer_bref and Glisser give the place by a motion
// sent first.
SDL_Event Evenement_bouton(u8 type, int button)
{
    SDL_Event event = Evenement(type);
    event.button.button = button;
    return event;
}

SDL_Event Evenement_touche_lachee(u16 code)
{
    SDL_Event event = Evenement_touche(code);
    event.type = SDL_KEYUP;
    event.key.keysym.unicode = 0;
    return event;
}

SDL_Event Evenement_caractere(char character)
{
    // The functions of cctype are undefined for negative values, which a plain char may hold.
    const auto code = static_cast<u8>(character);
    SDL_Event event =
        Evenement_touche(std::tolower(code) | (std::isupper(code) ? TOUCHE_SHIFT : 0));
    // Replaces what Evenement_touche worked out, which is nothing for codes past 127.
    event.key.keysym.unicode = code;
    return event;
}

SDL_Event Evenement_mouvement(Point screen)
{
    SDL_Event event = Evenement(SDL_MOUSEMOTION);
    event.motion.x = screen.X;
    event.motion.y = screen.Y;
    return event;
}

void Deplacer_souris(Point screen)
{
    Envoyer({Evenement_mouvement(screen)});
}

void Enfoncer(int button, int idle)
{
    held_button = button;
    Envoyer({Evenement_bouton(SDL_MOUSEBUTTONDOWN, button)}, idle);
}

void Relacher()
{
    Envoyer({Evenement_bouton(SDL_MOUSEBUTTONUP, held_button)});
}

// Leaves held_button alone, so a notch in the middle of a drag does not change what Relacher
// releases.
void Tourner_molette(int button)
{
    // SDL reports a notch of the wheel as a button pressed and released at once.
    Envoyer({Evenement_bouton(SDL_MOUSEBUTTONDOWN, button),
             Evenement_bouton(SDL_MOUSEBUTTONUP, button)});
}

void Cliquer(Point screen, int button)
{
    Glisser({screen}, button);
}

// With no idle poll, the poll that follows the press hands the baton back, and then returns the
// release itself.
void Cliquer_bref(Point screen, int button)
{
    Deplacer_souris(screen);
    Enfoncer(button, 0);
    Relacher();
}

// The path needs at least one point. With just one, this is a plain click.
void Glisser(const std::vector<Point>& screen_path, int button)
{
    Deplacer_souris(screen_path.front());
    Enfoncer(button);
    std::for_each(screen_path.begin() + 1, screen_path.end(), Deplacer_souris);
    Relacher();
}

void Presser(u16 code)
{
    Envoyer({Evenement_touche(code)});
}

void Lacher(u16 code)
{
    Envoyer({Evenement_touche_lachee(code)});
}

void Frapper(u16 code)
{
    Envoyer({Evenement_touche(code)}, 0);
    Lacher(code);
}

void Taper(const std::string& text)
{
    for (const char character : text)
        Envoyer({Evenement_caractere(character)});
}

void Tenir_modificateurs(SDLMod modifiers)
{
    held_modifiers = modifiers;
}

void Redimensionner(int width, int height)
{
    SDL_Event event = Evenement(SDL_VIDEORESIZE);
    event.resize.w = width;
    event.resize.h = height;
    Envoyer({event});
}

// Sends nothing and does not let the program run: it finds the key up when it next reads the
// keyboard.
void Lacher_ailleurs(u16 code)
{
    keyboard.at(code & TOUCHE_SANS_MODIFICATEURS) = SDL_RELEASED;
}

void Sortir_la_souris()
{
    SDL_Event event = Evenement(SDL_ACTIVEEVENT);
    event.active.gain = 0;
    // Mouse focus only: Suivre_le_clavier releases the keys on a loss of input focus, and here
    // they must stay down.
    event.active.state = SDL_APPMOUSEFOCUS;
    Envoyer({event});
}

void Rentrer_la_souris(Point screen)
{
    SDL_Event event = Evenement(SDL_ACTIVEEVENT);
    event.active.gain = 1;
    event.active.state = SDL_APPMOUSEFOCUS;
    Envoyer({event, Evenement_mouvement(screen)});
}

void Perdre_le_clavier()
{
    SDL_Event event = Evenement(SDL_ACTIVEEVENT);
    event.active.gain = 0;
    event.active.state = SDL_APPINPUTFOCUS;
    Envoyer({event});
}

void Demander_fermeture()
{
    Envoyer({Evenement(SDL_QUIT)});
}

void Refuser_modes_video(int count)
{
    modes_to_refuse = count;
}

i64 Nombre_d_evenements()
{
    return event_count;
}

// Reads, for example, "event 12, mouse to 30, 40". Before any event, the type is 0 and the default
// case answers.
std::string Dernier_evenement()
{
    const SDL_Event& event = last_event;
    const std::string number = "event " + std::to_string(event_count) + ", ";
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return number + (event.type == SDL_KEYDOWN ? "key " : "release of key ") +
               SDL_GetKeyName(event.key.keysym.sym) + " with modifiers " +
               std::to_string(event.key.keysym.mod);
    case SDL_MOUSEMOTION:
        return number + "mouse to " + std::to_string(event.motion.x) + ", " +
               std::to_string(event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return number + (event.type == SDL_MOUSEBUTTONDOWN ? "press" : "release") + " of button " +
               std::to_string(event.button.button) + " at " + std::to_string(event.button.x) +
               ", " + std::to_string(event.button.y);
    case SDL_VIDEORESIZE:
        return number + "resize to " + std::to_string(event.resize.w) + " x " +
               std::to_string(event.resize.h);
    default: return number + "SDL event of type " + std::to_string(event.type);
    }
}

bool Attend_une_touche()
{
    return blocked;
}

// Puts back the count read at construction: with 5 flushes before and 3 during its life, the count
// is 5 again.
Flushs_non_comptes::~Flushs_non_comptes()
{
    flush_count = Avant;
}

int Nombre_de_flushs()
{
    return flush_count;
}

std::vector<Rectangle> Flushs_pendant(const std::function<void()>& action)
{
    std::vector<Rectangle> log;
    // Declared after `log`, so destroyed before it, while the vector that flush_log points to
    // still exists.
    const Valeur_temporaire logging(flush_log, &log);
    action();
    return log;
}

// Needs a video mode, or there is no surface. Only `w` bytes of each row are compared, which
// leaves out the padding up to `pitch`.
std::optional<Point> Pixel_non_flushe()
{
    const SDL_Surface* surface = SDL_GetVideoSurface();
    for (int y = 0; y < surface->h; ++y) {
        const u8* drawn = Ligne_de_surface(surface, y);
        const u8* shown = &flushed[static_cast<std::size_t>(y) * surface->w];
        if (std::memcmp(drawn, shown, surface->w) != 0) {
            const u8* different = std::mismatch(drawn, drawn + surface->w, shown).first;
            return Point{static_cast<int>(different - drawn), y};
        }
    }
    return std::nullopt;
}

std::optional<Point> Derniere_teleportation()
{
    return last_warp;
}
