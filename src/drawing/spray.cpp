/*
 * Throws stamps of the paintbrush at random places in a disc around the handle, in one colour or
 * in all by their own flow, then flushes once and pauses.
 */
#include "drawing/spray.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/input.hpp"
#include "core/state/paintbrush.hpp"
#include "core/state/palette.hpp"
#include "core/state/spray.hpp"
#include "core/ui/input.hpp"
#include "drawing/figures.hpp"
#include "drawing/paintbrush.hpp"

#include <cstdlib>

namespace {

// A throw that falls in a corner of the square around the disc is lost.
void Projeter(const Cercle& disc, int throws, u8 colour)
{
    const int radius = Spray_Size / 2;
    for (int count = 0; count < throws; ++count) {
        // A size of 9 gives offsets from -4 to 4, a size of 10 from -5 to 4.
        const Point offset = {std::rand() % Spray_Size - radius, std::rand() % Spray_Size - radius};
        if (Pixel_dans_cercle(disc, offset))
            Poser_pinceau(disc.Centre.X + offset.X, disc.Centre.Y + offset.Y, colour);
    }
}

// In a new order each time, so that no colour always lies on top.
void Projeter_toutes_les_couleurs(const Cercle& disc, int click)
{
    const int step = std::rand() % 2 != 0 ? 1 : -1;
    // A u8 wraps at both ends, so the walk can start at any colour and go either way. A colour
    // whose flow is 0 throws nothing.
    auto colour = static_cast<u8>(std::rand());
    for (int count = 0; count < NB_COULEURS; ++count, colour += step)
        Projeter(disc, Spray_Multi_flow[colour], click == CLIC_GAUCHE ? colour : Back_color);
}

void Tirer_une_salve(int click)
{
    const Curseur_masque hidden;
    const i64 radius = Spray_Size / 2;
    const Cercle disc = {Position_pinceau(), radius * radius};
    if (Spray_Mode == SPRAY_MULTICOLORE)
        Projeter_toutes_les_couleurs(disc, click);
    else
        Projeter(disc, Spray_Mono_flow, click == CLIC_GAUCHE ? Fore_color : Back_color);
    // Widened by the paintbrush's reach, since stamps centred near the edge spill out of the disc.
    Mettre_Ecran_A_Jour(Zone_peinte(disc.Cadre()));
}

} // namespace

void Aerographe(int click)
{
    Tirer_une_salve(click);
    Marquer_une_pause(Spray_Delay);
}
