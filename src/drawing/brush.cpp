#include "drawing/brush.hpp"

#include <utility>

void Remplacer_la_brosse(std::vector<u8> pixels, int width, int height)
{
    Brosse = std::move(pixels);
    Brosse_Largeur = width;
    Brosse_Hauteur = height;
    Centrer_la_poignee();
}

void Centrer_la_poignee()
{
    Brosse_Decalage_X = Brosse_Largeur / 2;
    Brosse_Decalage_Y = Brosse_Hauteur / 2;
}
