#include "unattended.hpp"

#include "app/program.hpp"
#include "common/program_directory.hpp"
#include "core/state/picture.hpp"
#include "core/ui/display_switch.hpp"
#include "support/files.hpp"

#include <SDL.h>
#include <array>
#include <cstdlib>

namespace {

const Dossier_temporaire& Dossier()
{
    static const Dossier_temporaire folder;
    return folder;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {

// Every other poll brings the Escape key.
int __wrap_SDL_PollEvent(SDL_Event* event)
{
    static bool pressed = false;
    *event = {};
    event->key = {SDL_KEYDOWN, 0, SDL_PRESSED, {0, SDLK_ESCAPE, KMOD_NONE, 0}};
    pressed = !pressed;
    return pressed ? 1 : 0;
}

// As SDL's keyboard would say while those presses come: Escape is held, and they are its repeat.
Uint8* __wrap_SDL_GetKeyState(int* count)
{
    static std::array<Uint8, SDLK_LAST> keyboard = [] {
        std::array<Uint8, SDLK_LAST> held = {};
        held[SDLK_ESCAPE] = SDL_PRESSED;
        return held;
    }();
    if (count != nullptr)
        *count = SDLK_LAST;
    return keyboard.data();
}

int __wrap_fsync(int /*descriptor*/)
{
    return 0;
}
}
// NOLINTEND(bugprone-reserved-identifier)

void Demarrer_sans_utilisateur()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Deposer("pimb.dat", Lire_fichier(Fichier_construit("pimb.dat")));
    Repertoire_du_programme = Dossier().Chemin();
    Initialisation_du_programme({});
    Initialiser_mode_video(320, 200, false);
    Principal_Repertoire_fichier = Dossier().Chemin();
}

void Deposer(const std::string& name, std::span<const u8> content)
{
    // Some file systems sync a file that is overwritten.
    std::remove(Dans_le_dossier(name).c_str());
    Ecrire_fichier(Dans_le_dossier(name), {content.begin(), content.end()});
}

std::string Dans_le_dossier(const std::string& name)
{
    return Dossier() / name;
}

void Exiger(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}
