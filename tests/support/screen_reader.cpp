#include "support/screen_reader.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/ui/text.hpp"

#include <map>

namespace {

// Tells ink from paper in a way that does not depend on their colours.
std::vector<u8> Silhouette(Rectangle cell)
{
    std::vector<u8> pixels = Sauve_fond(cell);
    const u8 corner = pixels.back();
    for (u8& pixel : pixels)
        pixel = pixel != corner ? 1 : 0;
    return pixels;
}

// Made by printing each character in the cell and looking at it. The first of two twins wins.
std::map<std::vector<u8>, char> Alphabet(Rectangle cell)
{
    const std::vector<u8> before = Sauve_fond(cell);
    std::map<std::vector<u8>, char> characters;
    for (int code = ' '; code < ' ' + NB_COULEURS; ++code) {
        const auto character = static_cast<char>(code);
        Tracer_texte(cell.Coin(), {&character, 1}, 1, 0);
        characters.emplace(Silhouette(cell), character);
    }
    Restaure_fond(before, cell);
    return characters;
}

} // namespace

std::string Lire_a_l_ecran(Point screen, int length)
{
    const Curseur_masque hidden;
    Rectangle cell = Zone_de_texte(screen, 1);
    const auto characters = Alphabet(cell);
    std::string text;
    for (int i = 0; i < length; ++i, cell.X += cell.Largeur) {
        const auto found = characters.find(Silhouette(cell));
        text += found != characters.end() ? found->second : ILLISIBLE;
    }
    return text;
}
