#include "harness.hpp"

#include "core/state/picture.hpp"
#include "drawing/colour_memo.hpp"
#include "drawing/effects.hpp"
#include "drawing/figures.hpp"

namespace {

// Each run starts just after a change of palette, with nothing remembered.
std::function<void()> Avec(Effet effect)
{
    return [=] {
        Principal_Palette = {};
        Reviser_memoire_des_couleurs();
        Poser_la_photographie();
        Fonction_effet = effect;
    };
}

void Peindre_tout()
{
    Tracer_rectangle_plein(Zone_image(), 15);
}

const Mesure plain(P, Avec(Aucun_effet), Peindre_tout);

const Mesure transparency("rectangle, transparency", Avec(Effet_Colorize_interpole), Peindre_tout);
const Borne transparency_bound("rectangle, transparency", 3);

const Mesure smooth("rectangle, smooth", Avec(Effet_Smooth), Peindre_tout);
const Borne smooth_bound("rectangle, smooth", 15);

} // namespace
