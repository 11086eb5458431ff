#include "drawing/brush.hpp"

#include "core/screen/errors.hpp"
#include "core/state/picture.hpp"

#include <new>
#include <utility>

namespace {

// Room for the largest picture at any angle. The system may grant far more than it has, and then
// end the program when the pixels are written.
constexpr std::size_t PIXELS_MAX_BROSSE = Nombre_de_pixels(8192, 8192);

std::vector<u8> Allouer_une_brosse(int width, int height)
{
    const std::size_t size = Nombre_de_pixels(width, height);
    if (std::max(width, height) > COTE_MAX_IMAGE || size > PIXELS_MAX_BROSSE)
        return {};
    try {
        return std::vector<u8>(size, Back_color);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace

void Remplacer_la_brosse(std::vector<u8> pixels, int width, int height)
{
    Brosse = std::move(pixels);
    Brosse_Largeur = width;
    Brosse_Hauteur = height;
    Centrer_la_poignee();
}

bool Refaire_la_brosse(int width, int height, const std::function<void(Cible_de_pixels)>& draw)
{
    std::vector<u8> pixels = Allouer_une_brosse(width, height);
    if (pixels.empty()) {
        Erreur_fonction(ERREUR_NON_FATALE);
        return false;
    }
    draw({pixels.data(), width});
    Remplacer_la_brosse(std::move(pixels), width, height);
    return true;
}

void Placer_la_poignee(int x, int y)
{
    Brosse_Decalage_X = x;
    Brosse_Decalage_Y = y;
}

void Centrer_la_poignee()
{
    Placer_la_poignee(Brosse_Largeur / 2, Brosse_Hauteur / 2);
}
