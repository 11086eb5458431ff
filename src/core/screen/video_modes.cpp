/*
 * Builds the table of video modes and looks entries up by label or size. The window goes in first,
 * then the usual full-screen sizes that SDL accepts, then the remaining sizes SDL lists. Indexes
 * therefore depend on the display and hold only until the table is rebuilt.
 */
#include "core/screen/video_modes.hpp"

#include "core/screen/errors.hpp"
#include "core/state/screen.hpp"

#include <SDL.h>
#include <algorithm>
#include <strings.h>
#include <tuple>

namespace {

constexpr int BITS_PAR_PIXEL = 8;

void Definir_mode_video(int width, int height, bool full_screen)
{
    if (Nb_modes_video == MAX_MODES_VIDEO) {
        Diagnostic("Erreur! Tentative de créer un mode de trop! Limite:", MAX_MODES_VIDEO);
        return;
    }
    if (!full_screen)
        Mode_video[Nb_modes_video++] = {width, height, false, ETAT_MODE_FIXE};
    else if (SDL_VideoModeOK(width, height, BITS_PAR_PIXEL, SDL_FULLSCREEN) != 0)
        Mode_video[Nb_modes_video++] = {width, height, true, ETAT_MODE_OK};
}

bool Compare_modes_video(const Fiche_mode_video& a, const Fiche_mode_video& b)
{
    return std::tie(a.Largeur, a.Hauteur) < std::tie(b.Largeur, b.Hauteur);
}

void Definir_modes_usuels()
{
    // With the window, the usual sizes take at most 61 of the 100 entries. They are given in
    // ascending order, so the table is already sorted if SDL adds nothing.
    for (const int width : {320, 360, 400})
        for (const int height :
             {200, 224, 240, 256, 270, 282, 300, 360, 400, 448, 480, 512, 540, 564, 600})
            Definir_mode_video(width, height, true);
    for (const int height : {224, 240, 256, 270, 300, 350, 400, 448, 480, 512, 540, 564, 600})
        Definir_mode_video(640, height, true);
    Definir_mode_video(800, 600, true);
    Definir_mode_video(1024, 768, true);
}

void Definir_modes_de_SDL()
{
    SDL_Rect** sizes = SDL_ListModes(nullptr, SDL_FULLSCREEN);
    // SDL_ListModes returns null for no mode and -1 for any size; neither is a list that can be
    // walked.
    const bool any_size = reinterpret_cast<std::intptr_t>(sizes) == -1;
    if (sizes == nullptr || any_size)
        return;
    for (; *sizes != nullptr; ++sizes)
        if (Mode_plein_ecran((*sizes)->w, (*sizes)->h) < 0)
            Definir_mode_video((*sizes)->w, (*sizes)->h, true);
    // Sorting starts after entry 0 so that the window stays at MODE_FENETRE. Width counts first:
    // 320x600 comes before 360x200.
    std::sort(Mode_video.begin() + 1, Mode_video.begin() + Nb_modes_video, Compare_modes_video);
}

} // namespace

void Definition_des_modes_video()
{
    Nb_modes_video = 0;
    Definir_mode_video(LARGEUR_FENETRE_INITIALE, HAUTEUR_FENETRE_INITIALE, false);
    Definir_modes_usuels();
    Definir_modes_de_SDL();
}

std::string Libelle_mode(int index)
{
    const Fiche_mode_video& mode = Mode_video[index];
    if (!mode.En_plein_ecran)
        return "window";
    return std::to_string(mode.Largeur) + 'x' + std::to_string(mode.Hauteur);
}

int Conversion_argument_mode(const std::string& label)
{
    // Index 0 is a valid answer, for "window", so callers must test for a negative result.
    for (int index = 0; index < Nb_modes_video; ++index)
        if (strcasecmp(Libelle_mode(index).c_str(), label.c_str()) == 0)
            return index;
    return -1;
}

int Mode_plein_ecran(int width, int height)
{
    // Starts at 1 so that a window of the same size is not taken for a full-screen mode.
    for (int index = 1; index < Nb_modes_video; ++index)
        if (Mode_video[index].Largeur == width && Mode_video[index].Hauteur == height)
            return index;
    return -1;
}
