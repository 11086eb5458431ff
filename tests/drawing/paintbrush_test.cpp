/*
 * Paints with paintbrushes, a brush and figures, then reads back the picture, the screen or the
 * number of flushes. Drawings are compared as text, where a dot is colour 0, a digit its own
 * colour and # colour 15. Prendre chooses shape and size together; the tests that count flushes or
 * compare screens hide the cursor, so that it doesn't disturb the result.
 */
#include "core/screen/cursor_pair.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/screen/surface.hpp"
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/operation.hpp"
#include "core/ui/palette_strip.hpp"
#include "drawing/brush.hpp"
#include "drawing/figures.hpp"
#include "drawing/pages.hpp"
#include "drawing/paintbrush_shapes.hpp"
#include "support/scenario.hpp"

namespace {

class Paintbrush : public Scenario {
protected:
    static void Prendre(Forme_de_pinceau shape, int size)
    {
        // Keeps the cursor off the screen until the function returns, as its shape and size change
        // meanwhile.
        const Curseur_masque hidden;
        Pinceau_Forme = shape;
        Modifier_pinceau(size, size);
        Changer_la_forme_du_pinceau(shape);
    }
};

TEST_F(Paintbrush, Shapes)
{
    const std::vector<std::pair<Forme_de_pinceau, Dessin>> cases = {
        {FORME_PINCEAU_DISC, {".#.", "###", ".#."}},
        {FORME_PINCEAU_DISC, {".###.", "#####", "#####", "#####", ".###."}},
        {FORME_PINCEAU_DIAMOND, {"..#..", ".###.", "#####", ".###.", "..#.."}},
        {FORME_PINCEAU_SLASH, {"..#", ".#.", "#.."}},
        {FORME_PINCEAU_CROSS_X, {"#..#", ".##.", ".##.", "#..#"}},
        {FORME_PINCEAU_SIEVE_DISC, {"..#..", ".#.#.", "#.#.#", ".#.#.", "..#.."}},
    };
    for (const auto& [shape, expected] : cases) {
        const int size = static_cast<int>(expected.size());
        Prendre(shape, size);
        Cliquer({20, 20});
        // An even size reaches one pixel further to the left and up: a cross of 4 around 20 covers
        // 18 to 21, while a disc of 3 covers 19 to 21.
        EXPECT_EQ(Dessin_de({20 - size / 2, 20 - size / 2, size, size}), expected);
        // Clears the picture for the next shape, drawn at the same place.
        Presser(SDLK_BACKSPACE);
    }
}

TEST_F(Paintbrush, TheBrushPaintsItsColoursOnTheLeftAndItsSilhouetteOnTheRight)
{
    Nouvelle_image(4, 2, [](int, int) { return 9; });
    // The brush is held at (1, 1). The click at {0, 0} puts its second row on the first line: the
    // 0 falls outside, and 5 and 6 land at x = 0 and 1.
    Remplacer_la_brosse({1, 2, 3, 0, 5, 6}, 3, 2);
    Changer_la_forme_du_pinceau(FORME_PINCEAU_BROSSE_COULEUR);
    Cliquer({0, 0});
    // Covers x from 3 to 5. In the picture that leaves the 1, which paints the back colour at (3,
    // 0), and the 0, which is transparent and keeps the 9 at (3, 1).
    Cliquer({4, 1}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Dessin_de({0, 0, 4, 2}), (Dessin{"569.", "9999"}));
}

TEST_F(Paintbrush, TheThreeFreehandModes)
{
    Choisir_backcolor(2);
    int y = 0;
    // The same three mouse positions give a joined stroke, separate points, or the first point
    // alone.
    for (const char* expected : {"#####", "#.#.#", "#...."}) {
        Glisser({{0, y}, {2, y}, {4, y}});
        EXPECT_EQ(Dessin_de({0, y++, 5, 1}), Dessin{expected});
        // Goes on to the next mode; after the third it is back to the first, which the last stroke
        // needs.
        Cliquer_bouton(BOUTON_DESSIN, SDL_BUTTON_RIGHT);
    }
    Glisser({{0, 0}, {2, 0}}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Dessin_de({0, 0, 5, 1}), Dessin{"222##"});
}

TEST_F(Paintbrush, NothingLeaksFromOutsideThePictureOrTheView)
{
    // Far wider than the first picture and its margins, so most of each stamp has to be cut off.
    Prendre(FORME_PINCEAU_SQUARE, 127);
    Snap_Largeur = Snap_Hauteur = 80;
    Presser('g');
    // One picture is smaller than the paintbrush, the other larger than both views.
    for (const int size : {9, 2000}) {
        Nouvelle_image(size, size);
        Allumer_la_loupe();
        // This stroke stays in the normal view and the next one in the magnifier.
        Glisser({{0, 0}, {179, 391}, {5, 391}});
        Glisser({{639, 0}, {639, 391}, {192, 391}});
        // Makes sure that the strokes painted something, since a stroke that did nothing could not
        // leak either.
        EXPECT_GT(Compter_pixels(15), 0);
    }
}

TEST_F(Paintbrush, AFigureIsFlushedOnceAndNotForEachStamp)
{
    Prendre(FORME_PINCEAU_DISC, 9);
    Allumer_la_loupe();
    Backup();
    // Moving or redrawing the cursor could add flushes to the count.
    const Curseur_masque hidden;
    const int before = Nombre_de_flushs();
    Tracer_cercle_vide_Definitif({{200, 200}, 200 * 200}, 15);
    Tracer_ligne_Definitif({5, 5}, {90, 300}, 15);
    Tracer_rectangle_vide({20, 20, 50, 50}, 15);
    // Three figures, each flushed once in the normal view and once in the magnifier.
    EXPECT_EQ(Nombre_de_flushs() - before, 6);
    EXPECT_EQ(Pixel_non_flushe(), std::nullopt);
}

TEST_F(Paintbrush, OneChosenDuringAToolThatShowsThePointIsKept)
{
    // The last case enters a second tool from the first, which must not take the point for the
    // paintbrush to give back.
    for (const std::vector<u16>& tools :
         {std::vector<u16>{'f'}, {TOUCHE_SHIFT | 'f'}, {'`'}, {TOUCHE_CTRL | 'b'}, {'f', '`'}}) {
        Prendre(FORME_PINCEAU_SQUARE, 5);
        for (const u16 key : tools)
            Presser(key);
        // Chooses a disc. The tool goes on showing the point, and the choice appears when the tool
        // is left, in place of the earlier square.
        Presser(SDLK_DELETE);
        EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_POINT);
        Presser('d');
        EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
    }
}

TEST_F(Paintbrush, EveryCursorShowsAndLeavesNoTraceAtTheEdges)
{
    Nouvelle_image(640, 480, [](int x, int y) { return x + y; });
    // 30 by 20 needs exactly these 600 pixels.
    Remplacer_la_brosse(std::vector<u8>(600, 4), 30, 20);
    Allumer_la_loupe();
    for (const int aspect :
         {ASPECT_CURSEUR_SOLIDE, ASPECT_CURSEUR_TRANSPARENT, ASPECT_CURSEUR_FIN}) {
        Config.Aspect_curseur = aspect;
        for (const int shape : {0, 1, 2, 3, 4, 5, 8, 9, 10}) {
            Forme_curseur = static_cast<Forme_de_curseur>(shape);
            // The first three places make the cursor cross a screen edge or the border between the
            // views. The comparison below is made at the last one.
            for (const Point place : {Point{0, 0}, Point{639, 391}, Point{179, 388}, Point{99, 9}})
                Deplacer_souris(place);
            // Has to be saved before the cursor is hidden on the next line. If both copies were
            // equal, the cursor would not have been visible.
            const Octets with_cursor = Sauve_fond(Zone_ecran());
            const Curseur_masque hidden;
            EXPECT_NE(Sauve_fond(Zone_ecran()), with_cursor) << shape;
        }
    }
}

} // namespace
