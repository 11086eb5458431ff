/*
 * Times painting the whole picture under several drawing effects. Avec builds the untimed
 * preparation, which lays down the photograph and sets the effect, and the work then fills the
 * page as one rectangle or pixel by pixel. The plain rectangle is held against a memcpy, and the
 * effects against the pixel-by-pixel fill.
 */
#include "harness.hpp"

#include "core/state/picture.hpp"
#include "drawing/colour_memo.hpp"
#include "drawing/effects.hpp"
#include "drawing/figures.hpp"
#include "drawing/pixel_pipeline.hpp"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr const char* MEMCPY = "memcpy of the picture";

// Each run starts just after a change of palette, with nothing remembered.
std::function<void()> Avec(Effet effect)
{
    return [=] {
        Principal_Palette = {};
        Reviser_memoire_des_couleurs();
        Poser_la_photographie();
        // The harness clears the effect before each preparation, so it has to be set again here.
        Fonction_effet = effect;
    };
}

void Peindre_tout()
{
    Tracer_rectangle_plein(Zone_image(), 15);
}

// What the memory alone allows.
void Copier_l_image()
{
    static std::vector<u8> copy(Nombre_de_pixels(LARGEUR_DU_BANC, HAUTEUR_DU_BANC));
    std::memcpy(copy.data(), Principal_Ecran, copy.size());
    // Without this the compiler could drop a copy that nothing reads.
    benchmark::ClobberMemory();
}

// As the flood fill and the paintbrush draw.
void Peindre_tout_pixel_par_pixel()
{
    Peindre_zone(Zone_image(), [](int x, int y) { Afficher_pixel(x, y, 15); });
}

const Mesure memory(MEMCPY, Avec(Aucun_effet), Copier_l_image);

const Mesure plain(P, Avec(Aucun_effet), Peindre_tout);
const Borne plain_bound(P, 20, MEMCPY);

const Mesure pixel_by_pixel(P_PIXEL, Avec(Aucun_effet), Peindre_tout_pixel_par_pixel);
// The reference is registered in another file. Names are looked up only after the measures have
// run, so the order of registration does not matter.
const Borne pixel_by_pixel_bound(P_PIXEL, 1, "giflib load");

const Mesure transparency("rectangle, transparency", Avec(Effet_Colorize_interpole), Peindre_tout);
const Borne transparency_bound("rectangle, transparency", 3);

const Mesure smooth("rectangle, smooth", Avec(Effet_Smooth), Peindre_tout);
const Borne smooth_bound("rectangle, smooth", 15);

} // namespace
