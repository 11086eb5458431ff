#include "font_strip.hpp"

#include "glyphs.hpp"

namespace {

constexpr u8 MARQUEUR = 2;

// Even, because the renderer gives each glyph half of the marker on either side.
constexpr int LARGEUR_MARQUEUR = 2;
constexpr int APPROCHE = 1; // the blank column after every glyph

} // namespace

Dessin Dessiner_bande_de_fonte(const Planche& font)
{
    std::vector<Dessin> glyphs;
    int width = LARGEUR_MARQUEUR;
    for (char character = '!'; character <= '~'; ++character) {
        const std::string name(1, character);
        glyphs.push_back(Glyphe(font, name, font.Trouver(name).Largeur));
        width += glyphs.back().Largeur + APPROCHE + LARGEUR_MARQUEUR;
    }

    Dessin strip(width, 1 + COTE_GLYPHE);
    strip.Remplir({0, 0, width, 1}, MARQUEUR);
    int x = LARGEUR_MARQUEUR;
    for (const Dessin& glyph : glyphs) {
        strip.Remplir({x, 0, glyph.Largeur + APPROCHE, 1}, 0);
        strip.Tamponner(glyph, {x, 1}, 1);
        x += glyph.Largeur + APPROCHE + LARGEUR_MARQUEUR;
    }
    return strip;
}
