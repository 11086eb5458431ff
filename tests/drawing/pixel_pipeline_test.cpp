/*
 * Draws filled figures in several views and compares the picture, the screen and the flushes. A
 * first test checks that runs of pixels give the same result as single pixels, by switching on
 * modes that change nothing. A second one switches on modes that do act and predicts their result
 * pixel by pixel from the plain drawing. Both go through Tracer, which builds a fresh picture,
 * sets the view, draws, and puts the global modes back.
 */
#include "core/screen/cursor_pair.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/screen/surface.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/effects.hpp"
#include "drawing/figures.hpp"
#include "drawing/pages.hpp"
#include "drawing/pixel_pipeline.hpp"
#include "drawing/polygon_fill.hpp"
#include "support/scenario.hpp"

namespace {

using PixelPipeline = Scenario;

// A picture size and the part of it to show. The zoom index is applied with the magnifier off as
// well.
struct Vue {
    const char* Nom;
    Point Taille_image;
    bool Loupe;
    int Indice_facteur;
    Point Coin; // of the magnified view, or else of the normal one
};

// Views scrolled into a large picture, and a picture smaller than either view.
const std::vector<Vue> VUES = {
    {"normal view", {1000, 900}, false, 0, {130, 250}},
    {"magnifier", {1000, 900}, true, 2, {300, 310}},
    {"magnifier whose last row of blocks is cut", {1000, 900}, true, 1, {700, 800}},
    {"small picture", {50, 30}, false, 0, {}},
    {"small picture in the magnifier", {50, 30}, true, 4, {}},
};

// A drawing placed relative to the views, so that it crosses their edges wherever they are
// scrolled.
struct Figure {
    const char* Nom;
    // Given what the normal and the magnified view show of the picture.
    void (*Tracer)(Rectangle normal, Rectangle magnified);
};

// Each crosses edges of both views, and of a small picture.
const std::vector<Figure> FIGURES = {
    {"rectangle over all",
     [](Rectangle normal, Rectangle) { Tracer_rectangle_plein(Elargi(normal, 9), 9); }},
    {"rectangle over the magnifier's lower left",
     [](Rectangle, Rectangle magnified) {
         // Starts 3 pixels left of the magnified view and, as high as that view but 5 lower, ends
         // below it.
         Tracer_rectangle_plein({magnified.X - 3, magnified.Y + 5, 20, magnified.Hauteur}, 9);
     }},
    {"disc on the magnifier's upper right",
     [](Rectangle, Rectangle magnified) {
         Tracer_cercle_plein({{magnified.Fin_X() - 1, magnified.Y + 2}, 150}, 9);
     }},
    {"disc on the view's lower left",
     [](Rectangle normal, Rectangle) {
         Tracer_cercle_plein({{normal.X + 3, normal.Fin_Y() - 4}, 200}, 9);
     }},
    {"ellipse",
     [](Rectangle normal, Rectangle) {
         Tracer_ellipse_pleine({{normal.Fin_X() - 5, normal.Y + 12}, 40, 9}, 9);
     }},
    {"polygon",
     [](Rectangle normal, Rectangle magnified) {
         // Four of the five corners lie outside one view or the other, so the sides are cut at
         // several edges.
         const std::vector<Point> star = {{normal.X - 20, normal.Y + 3},
                                          {magnified.Fin_X() + 15, magnified.Fin_Y() - 2},
                                          {magnified.X + 2, normal.Fin_Y() + 30},
                                          {magnified.X + 4, magnified.Y - 5},
                                          {normal.Fin_X() + 8, normal.Y + 20}};
         Polyfill(star, 9);
     }},
    {"runs along every edge, beyond the limits too",
     [](Rectangle normal, Rectangle magnified) {
         const Rectangle picture = Zone_image();
         for (const Rectangle area : {normal, magnified, picture}) {
             // The rows just outside and just inside the top and bottom edges. The runs start at
             // -3 and end 3 pixels past the picture, so both ends have to be cut.
             for (const int y : {area.Y - 1, area.Y, area.Fin_Y() - 1, area.Fin_Y()})
                 Afficher_plage(-3, y, picture.Largeur + 6, 9);
             // Short runs from x - 2 to x + 1, across the left and right edges.
             for (const int x : {area.X, area.Fin_X()})
                 for (int y = area.Y; y < area.Fin_Y(); y += 3)
                     Afficher_plage(x - 2, y, 4, 12);
         }
         // One update after the runs, for the whole picture.
         Mettre_Ecran_A_Jour(picture);
     }},
};

// Modes that send every pixel down the road of single pixels, and yet change none.
const std::vector<std::pair<const char*, void (*)()>> MODES_NEUTRES = {
    {"sieve",
     [] {
         // A sieve filled with 1 lets each pixel through.
         Trame_Mode = true;
         Trame.fill(1);
     }},
    {"stencil",
     [] {
         Stencil_Mode = true;
         // A stencil of zeros protects no colour, as the mask of zeros below does for the spare
         // page.
         Stencil.fill(0);
     }},
    {"mask",
     [] {
         Mask_Mode = true;
         Mask.fill(0);
     }},
    {"effect", [] { Fonction_effet = [](int, int, u8 colour) { return colour; }; }},
};

// A mode with a visible effect, and the rule that predicts it.
struct Mode_actif {
    const char* Nom;
    void (*Allumer)();
    // What a pixel of the figure becomes, from its colour before and the colour without the mode.
    u8 (*Attendu)(int x, int y, u8 before, u8 plain);
};

const std::vector<Mode_actif> MODES_ACTIFS = {
    {"sieve",
     [] {
         Trame_Mode = true;
         Trame_Largeur = Trame_Hauteur = 2;
         // Sets the first two cells and clears the rest. With the cell below, at column 1 of row
         // 1, this makes a 2 by 2 checkerboard, open where x + y is even.
         Trame = {1, 0};
         Trame[COTE_TRAME + 1] = 1;
     },
     [](int x, int y, u8 before, u8 plain) { return (x + y) % 2 == 0 ? plain : before; }},
    {"stencil",
     [] {
         Stencil_Mode = true;
         // Protects colour 1, one of the two colours that Bande puts under the figures.
         Stencil = {0, 1};
     },
     [](int, int, u8 before, u8 plain) { return before == 1 ? before : plain; }},
    {"mask",
     [] {
         Mask_Mode = true;
         // Protects the places where the spare page has colour 0.
         Mask = {1};
     },
     [](int x, int y, u8 before, u8 plain) {
         // Outside the spare page there is nothing to mask with, so the pixel is painted. The size
         // is tested first to keep the read inside that page.
         const bool on_spare = x < Brouillon_Largeur_image && y < Brouillon_Hauteur_image &&
                               Lit_pixel_dans_ecran_brouillon(x, y) == 0;
         return on_spare ? before : plain;
     }},
    {"effect",
     [] { Fonction_effet = [](int x, int, u8 colour) { return static_cast<u8>(colour + x % 2); }; },
     [](int x, int, u8, u8 plain) { return static_cast<u8>(plain + x % 2); }},
};

// What one drawing leaves behind: the picture, the screen above the menu, and the flushed
// rectangles in order.
struct Trace {
    Octets Image;
    Octets Ecran;
    std::vector<Rectangle> Flushs;

    friend bool operator==(const Trace&, const Trace&) = default;
};

// Bands of colours 0 and 1 under the figures, for the stencil to tell apart.
u8 Bande(int x, int y)
{
    // Slanted bands: (6, 0) gives 6 / 7 = 0, (7, 0) gives 1, and (0, 4) gives 8 / 7 = 1.
    return static_cast<u8>((x + 2 * y) / 7 % 2);
}

// Sets the view directly through the globals. The corner comes after the factor, so that a shift
// made by the zoom can't undo it, and the views are brought back within their limits before the
// screen is drawn.
void Montrer(const Vue& view)
{
    const Curseur_masque hidden;
    Loupe_Mode = view.Loupe;
    Changer_facteur_loupe(view.Indice_facteur);
    (view.Loupe ? Loupe_Decalage_X : Principal_Decalage_X) = view.Coin.X;
    (view.Loupe ? Loupe_Decalage_Y : Principal_Decalage_Y) = view.Coin.Y;
    Recadrer_les_vues();
    Afficher_ecran();
}

// Produces one comparable result. It starts from the same picture for a given view, so two traces
// differ by the mode alone.
Trace Tracer(const Vue& view, const Figure& figure, void (*mode)())
{
    Nouvelle_image(view.Taille_image.X, view.Taille_image.Y, Bande);
    Montrer(view);
    Trace trace;
    {
        // Spans the drawing and the copies, so that the cursor is neither in the saved screen nor
        // among the flushes.
        const Curseur_masque hidden;
        Backup();
        // Switched on after the picture and the view are ready, so that the mode acts on nothing
        // but the figure.
        if (mode != nullptr)
            mode();
        // Without the magnifier both rectangles are the normal view, and the figures can use
        // either.
        const Rectangle magnified = Loupe_Mode ? Limites_de_dessin_zoom() : Limites_de_dessin();
        trace.Flushs = Flushs_pendant([&] { figure.Tracer(Limites_de_dessin(), magnified); });
        trace.Image = Pixels_de_l_image();
        trace.Ecran = Sauve_fond({0, 0, Largeur_ecran, Menu_Ordonnee});
        // The modes are globals and would otherwise act on the next drawing. Their tables may keep
        // their contents, because each mode sets its own when switched on.
        Trame_Mode = Stencil_Mode = Mask_Mode = false;
        Fonction_effet = Aucun_effet;
        Trame_Largeur = Trame_Hauteur = COTE_TRAME;
    }
    // Lets the driver check that all was flushed and that the screen shows the picture.
    Patienter(1);
    return trace;
}

// Where two pictures or screens of this width first differ; empty when they do not.
std::string Premiere_difference(const Octets& found, const Octets& expected, int width)
{
    const auto at = std::mismatch(found.begin(), found.end(), expected.begin()).first;
    if (found.size() != expected.size() || at == found.end())
        return found.size() == expected.size() ? "" : "sizes differ";
    // The position is given as x, y: with a width of 1000, index 2003 reads 3, 2.
    const auto index = at - found.begin();
    return std::to_string(index % width) + ", " + std::to_string(index / width) + ": " +
           std::to_string(*at) + " instead of " + std::to_string(expected[index]);
}

TEST_F(PixelPipeline, RunsWithoutModesGiveWhatSinglePixelsGive)
{
    for (const Vue& view : VUES) {
        SCOPED_TRACE(view.Nom);
        for (const Figure& figure : FIGURES) {
            SCOPED_TRACE(figure.Nom);
            const Trace runs = Tracer(view, figure, nullptr);
            // Two drawings that both painted nothing would be equal, so colour 9 has to be present
            // first.
            ASSERT_GT(std::count(runs.Image.begin(), runs.Image.end(), 9), 0);
            for (const auto& [name, mode] : MODES_NEUTRES) {
                // The same figure in the same view, this time through the single pixels.
                const Trace pixels = Tracer(view, figure, mode);
                EXPECT_EQ(Premiere_difference(pixels.Image, runs.Image, view.Taille_image.X), "")
                    << name;
                EXPECT_EQ(Premiere_difference(pixels.Ecran, runs.Ecran, Largeur_ecran), "")
                    << name << ", on the screen";
                EXPECT_TRUE(pixels.Flushs == runs.Flushs) << name << ", in the flushes";
            }
        }
    }
}

// The driver's checks compare the screen with the picture.
TEST_F(PixelPipeline, EveryModeStillActsOnFilledFigures)
{
    for (const Vue& view : VUES) {
        SCOPED_TRACE(view.Nom);
        for (const Figure& figure : FIGURES) {
            SCOPED_TRACE(figure.Nom);
            // Drawn without a mode, this tells which pixels the figure touches and with what
            // colour.
            const Octets plain = Tracer(view, figure, nullptr).Image;
            for (const Mode_actif& mode : MODES_ACTIFS) {
                Octets expected = plain;
                for (std::size_t at = 0; at < plain.size(); ++at) {
                    const int x = static_cast<int>(at) % view.Taille_image.X;
                    const int y = static_cast<int>(at) / view.Taille_image.X;
                    // The figures use colours 9 and 12 and the bands 0 and 1, so a pixel that
                    // differs from its band was painted. The mode's rule applies there, and the
                    // rest has to stay as it was. Under the effect, for example, a 9 at an odd x
                    // becomes 10.
                    if (const u8 before = Bande(x, y); plain[at] != before)
                        expected[at] = mode.Attendu(x, y, before, plain[at]);
                }
                EXPECT_EQ(Premiere_difference(Tracer(view, figure, mode.Allumer).Image, expected,
                                              view.Taille_image.X),
                          "")
                    << mode.Nom;
            }
        }
    }
}

} // namespace
