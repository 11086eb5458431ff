/*
 * Builds the help font as one byte a pixel, glyph after glyph, in the order of the character lists
 * it walks. Ajouter_style makes the single-cell glyphs of the text and subtitles, while titles
 * pass through Doubler and Lettre_de_titre before being cut into cells. Both routes end in
 * Ajouter_glyphe, which fixes the column order. Changing the order of the lists or loops moves
 * glyphs to other numbers.
 */
#include "help_font.hpp"

#include "commands/help/help_font.hpp"
#include "glyphs.hpp"

namespace {

void Ajouter_glyphe(Octets& output, const Dessin& picture, Point corner)
{
    for (int x = 0; x < LARGEUR_GLYPHE_AIDE; ++x)
        for (int y = 0; y < COTE_GLYPHE; ++y)
            output.push_back(picture.Lire(corner.X + x, corner.Y + y));
}

void Ajouter_style(Octets& output, const Planche& font, std::string_view characters, u8 ink,
                   u8 underline)
{
    for (const std::string& character : Caracteres(characters)) {
        Dessin glyph(LARGEUR_GLYPHE_AIDE, COTE_GLYPHE, ENCRE_NOIRE);
        // The underline goes down before the character, so that strokes reaching the bottom row
        // cover it.
        glyph.Remplir({0, COTE_GLYPHE - 1, LARGEUR_GLYPHE_AIDE, 1}, underline);
        glyph.Tamponner(Glyphe(font, character, LARGEUR_GLYPHE_AIDE), {}, ink);
        Ajouter_glyphe(output, glyph, {});
    }
}

// Twice the size, with the steps of diagonal strokes filled in; square corners stay square.
Dessin Doubler(const Dessin& shape)
{
    Dessin large(2 * shape.Largeur, 2 * shape.Hauteur);
    for (int y = 0; y < large.Hauteur; ++y)
        for (int x = 0; x < large.Largeur; ++x) {
            const Point own = {x / 2, y / 2};
            // The diagonal neighbour on the side of this quarter of the source pixel. With only
            // (0,0) and (1,1) set, large pixel (2,1) has own (1,0) and near (0,1): both pixels
            // beside it are set and near is blank, so it is filled. Were near set as well, this
            // would be the inside of a square corner and stay blank.
            const Point near = own + Point{x % 2 * 2 - 1, y % 2 * 2 - 1};
            const bool in_step = shape.Lire(near.X, own.Y) && shape.Lire(own.X, near.Y) &&
                                 !shape.Lire(near.X, near.Y);
            large(x, y) = shape.Lire(own.X, own.Y) || in_step;
        }
    return large;
}

Dessin Lettre_de_titre(const Dessin& capital)
{
    const Dessin shape = Doubler(capital);
    // One more column and row than the doubled shape, for the shadow one pixel right and down. The
    // white letter is stamped second, to lie over its shadow.
    Dessin letter(shape.Largeur + 1, shape.Hauteur + 1, ENCRE_NOIRE);
    letter.Tamponner(shape, {1, 1}, ENCRE_FONCEE);
    letter.Tamponner(shape, {}, ENCRE_BLANCHE);
    return letter;
}

} // namespace

Octets Compiler_fonte_d_aide(const Planche& text, const Planche& subtitles)
{
    Octets bytes;
    for (const std::string_view batch : {CARACTERES_DU_TEXTE, LETTRES_ACCENTUEES})
        Ajouter_style(bytes, text, batch, ENCRE_CLAIRE, ENCRE_NOIRE);
    Ajouter_style(bytes, subtitles, CARACTERES_DES_SOUS_TITRES, ENCRE_BLANCHE, ENCRE_FONCEE);
    for (const std::string_view batch : CARACTERES_DES_TITRES)
        for (const int top : {0, COTE_GLYPHE})
            for (const std::string& character : Caracteres(batch)) {
                const Dessin letter = Lettre_de_titre(Glyphe(text, character, LARGEUR_GLYPHE_AIDE));
                Ajouter_glyphe(bytes, letter, {0, top});
                Ajouter_glyphe(bytes, letter, {LARGEUR_GLYPHE_AIDE, top});
            }
    return bytes;
}
