/*
 * Takes a small brush, stretches or turns it by mouse or key, and compares the brush that comes
 * out with a drawn pattern. Apres runs the usual round: take the brush, press the tool, drag,
 * perhaps press a key, then right-click to confirm. Other tests call the preview and shaping
 * functions directly, or break into a waiting tool with the picker, the magnifier or a grab. A
 * right click before any drag cancels instead, so the order of drag and click decides what a test
 * checks.
 */
#include "core/screen/cursor_pair.hpp"
#include "core/screen/drivers.hpp"
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/toolbar.hpp"
#include "core/view/screen_update.hpp"
#include "drawing/brush.hpp"
#include "drawing/brush_rotation.hpp"
#include "drawing/brush_stretch.hpp"
#include "drawing/page_files.hpp"
#include "support/brushes.hpp"

#include <numbers>

namespace {

constexpr u16 ETIRER = 's';
constexpr u16 TOURNER = 'w';
// Eight different colours, so that a mirrored, turned or dropped pixel shows up in the comparison.
const Dessin BROSSE = {"1234", "5678"};

// Anything but ETIRER counts as the rotation, so pass one of the two tool keys.
Numero_d_operation Operation_de(u16 tool)
{
    return tool == ETIRER ? OP_ETIRER_BROSSE : OP_TOURNER_BROSSE;
}

class BrushShaping : public Scenario {
protected:
    // Starts from a fresh BROSSE, so the brush shaped by an earlier call does not carry over. A
    // key of 0 means no key; another one is pressed after the drag and must override it. The
    // confirming click lies far from the drag and must not change the shape.
    static Dessin Apres(u16 tool, const std::vector<Point>& drag, u16 key = 0)
    {
        Executer([] {
            const Curseur_masque hidden;
            Prendre_la_brosse(BROSSE);
        });
        Presser(tool);
        Glisser(drag);
        if (key != 0)
            Presser(key);
        Cliquer({300, 200}, SDL_BUTTON_RIGHT);
        return Dessin_de_la_brosse();
    }
};

TEST_F(BrushShaping, TheStretchFillsTheLastDraggedBox)
{
    // Both corners belong to the box: x from 50 to 57 and y from 50 to 51 make 8 by 2, twice the
    // width of the brush. The larger box passed at (90, 90) must not count.
    EXPECT_EQ(Apres(ETIRER, {{50, 50}, {90, 90}, {57, 51}}), (Dessin{"11223344", "55667788"}));
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_BROSSE_COULEUR);
    EXPECT_EQ(Ligne_d_etat(), "X: 300   Y: 200         ");
    // Dragging up and to the left mirrors both ways, and 50 down to 47 gives 4 by 4, so the rows
    // are doubled as well.
    EXPECT_EQ(Apres(ETIRER, {{50, 50}, {47, 47}}), (Dessin{"8765", "8765", "4321", "4321"}));
    EXPECT_EQ(Apres(ETIRER, {{50, 50}}), Dessin{"8"});
    Snap_Mode = true;
    // On the grid the far line is left out: 50 to 46 gives 4 columns instead of 5, and 50 to 52
    // gives 2 rows instead of 3.
    Snap_Largeur = Snap_Hauteur = 2;
    EXPECT_EQ(Apres(ETIRER, {{50, 50}, {46, 52}}), (Dessin{"4321", "8765"}));
    EXPECT_FALSE(Principal_Image_modifiee());
}

TEST_F(BrushShaping, TheRotationFollowsTheLastDrag)
{
    EXPECT_EQ(Apres(TOURNER, {{50, 50}}), BROSSE);
    // Dragging upwards is a quarter turn that brings the right-hand column, 4 and 8, to the top
    // row.
    EXPECT_EQ(Apres(TOURNER, {{50, 50}, {48, 10}}), (Dessin{"48", "37", "26", "15"}));
}

// Most of these keys are shortcuts too, which would mirror the brush or change the tool.
TEST_F(BrushShaping, KeysChooseTheShapeAndFireNoShortcut)
{
    // The sizes start from the original brush, not from the dragged box: 'd' gives 8 by 4 although
    // the drag covers 31 by 1. Halving keeps columns 1 and 3 and the second row, hence "57" for
    // 'h'. For the rotation, the drag straight to the left is itself a half turn, so '6' has to
    // bring the brush back to no turn.
    const std::vector<std::tuple<u16, u16, Dessin>> cases = {
        {ETIRER, 'd', {"11223344", "11223344", "55667788", "55667788"}},
        {ETIRER, 'x', {"11223344", "55667788"}},
        {ETIRER, 'y', {"1234", "1234", "5678", "5678"}},
        {ETIRER, TOUCHE_SHIFT | 'x', {"13", "57"}},
        {ETIRER, TOUCHE_SHIFT | 'y', {"5678"}},
        {ETIRER, 'h', {"57"}},
        {ETIRER, 'n', BROSSE},
        {TOURNER, '6', BROSSE},
        {TOURNER, SDLK_KP8, {"48", "37", "26", "15"}},
        {TOURNER, '2', {"51", "62", "73", "84"}},
        {TOURNER, SDLK_KP4, {"8765", "4321"}},
        {TOURNER, '5', {"8765", "4321"}}};
    for (const auto& [tool, key, expected] : cases)
        EXPECT_EQ(Apres(tool, {{50, 50}, {20, 50}}, key), expected) << Nom_touche(key);
}

TEST_F(BrushShaping, ThePreviewShowsWhatTheRotationWillGive)
{
    Prendre_la_brosse(BROSSE);
    Presser(TOURNER);
    Glisser({{50, 50}, {48, 10}});
    EXPECT_EQ(Ligne_d_etat(), "Angle:  90\xB0             ");
    const Curseur_masque hidden;
    // The turned brush is 2 by 4 and starts at (48, 48), so its first pixel, 4, is there and its
    // last, 5, is at (49, 51).
    EXPECT_EQ(Lit_pixel(48, 48), 4);
    EXPECT_EQ(Lit_pixel(49, 51), 5);
}

TEST_F(BrushShaping, AStretchPreviewThatStartsFarOutOfViewShowsTheRightColumns)
{
    Prendre_la_brosse({std::string(1000, '1') + std::string(1000, '2')});
    const Curseur_masque hidden;
    // From -1990 to 2009 there are 4000 columns for a brush of 2000, so each one is doubled. The
    // 1s fill the first 2000, up to x = 9, and the 2s start at x = 10. Counting from the edge of
    // the screen instead of the start of the box would miss this boundary.
    Etirer_brosse_preview({-1990, 0}, {2009, 1});
    EXPECT_EQ(Lit_pixel(9, 0), 1);
    EXPECT_EQ(Lit_pixel(10, 0), 2);
    Afficher_ecran();
}

TEST_F(BrushShaping, ThinBrushesTurnWithoutGapsAtEveryAngle)
{
    for (const Dessin& thin : {Dessin{"1"}, Dessin{"1234567"}, Dessin(6, "1"), Dessin(5, "12")}) {
        for (int degrees = 0; degrees < 360; degrees += 5) {
            // Taken again for each angle, since a turn replaces the brush and the next would start
            // from the turned one.
            Prendre_la_brosse(thin);
            Tourner_brosse(static_cast<float>(degrees * std::numbers::pi / 180));
            // A row with nothing but '.' would be a gap in the turned line.
            for (const std::string& row : Dessin_de_la_brosse())
                ASSERT_NE(row.find_first_not_of('.'), std::string::npos) << degrees;
        }
    }
}

TEST_F(BrushShaping, ATooLargeResultKeepsTheBrush)
{
    const Dessin wide = {std::string(20000, '1')};
    Prendre_la_brosse(wide);
    // Both corners count, so this asks for 30001 by 30001, more than 900 million pixels.
    Executer([] { Etirer_brosse({0, 0}, {30000, 30000}); });
    Patienter(1000);
    Presser(TOURNER);
    Cliquer({50, 50});
    Presser('9');
    Cliquer({50, 50}, SDL_BUTTON_RIGHT);
    Patienter(1000);
    EXPECT_EQ(Dessin_de_la_brosse(), wide);

    Presser(ETIRER);
    Cliquer({50, 50});
    Presser('n');
    // After 'n' has gone back to the original size, doubling the width asks for 40000 columns, and
    // the brush must stay as it was.
    Presser('x');
    Patienter(1000);
    Cliquer({50, 50}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Dessin_de_la_brosse(), wide);
}

TEST_F(BrushShaping, AStretchOrRotationResumesAfterThePickerOrTheMagnifier)
{
    Config.Zoom_rapide = false;
    struct Cas {
        u16 Outil;
        u16 Interruption;
        std::vector<Point> Glisse;
        Dessin Attendu;
    };
    const std::vector<Cas> cases = {{ETIRER, '`', {{50, 50}, {57, 51}}, {"11223344", "55667788"}},
                                    {ETIRER, 'm', {{50, 50}, {57, 51}}, {"11223344", "55667788"}},
                                    {TOURNER, '`', {{50, 50}, {48, 10}}, {"48", "37", "26", "15"}},
                                    {TOURNER, 'm', {{50, 50}, {48, 10}}, {"48", "37", "26", "15"}}};
    for (const Cas& test : cases) {
        SCOPED_TRACE(Nom_touche(test.Outil) + " then " + Nom_touche(test.Interruption));
        // Breaks into a tool that has not been dragged yet and checks that it is the current
        // operation again afterwards. The picker ends with its click, but the magnifier stays on
        // and needs a second 'm'.
        const auto interrupt = [&] {
            Presser(test.Outil);
            Presser(test.Interruption);
            Cliquer({300, 100}); // takes a colour, or places the magnifier
            if (Loupe_Mode)
                Presser('m');
            EXPECT_EQ(Operation_en_cours, Operation_de(test.Outil));
        };
        Presser('l');
        interrupt();
        Cliquer({50, 50}, SDL_BUTTON_RIGHT);
        EXPECT_EQ(Operation_en_cours, OP_LIGNE) << "the cancel goes back to the drawing tool";

        // The brush is set again for each case, because the case before left its own shaped result
        // behind.
        Executer([] {
            const Curseur_masque hidden;
            Prendre_la_brosse(BROSSE);
        });
        interrupt();
        Glisser(test.Glisse);
        Cliquer({300, 200}, SDL_BUTTON_RIGHT);
        EXPECT_EQ(Dessin_de_la_brosse(), test.Attendu);
        EXPECT_FALSE(Principal_Image_modifiee());
    }
}

TEST_F(BrushShaping, InterruptingToolsGiveWayToEachOtherAndLeadBackToTheDrawingTool)
{
    Config.Zoom_rapide = false;
    // The button checks matter as much as the operation: a tool that was replaced must not leave
    // its button pressed in.
    const auto expect_line_tool = [] {
        EXPECT_EQ(Operation_en_cours, OP_LIGNE);
        EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
        for (const int button : {BOUTON_PIPETTE, BOUTON_LASSO, BOUTON_BROSSE, BOUTON_LOUPE})
            EXPECT_FALSE(Bouton[button].Enfonce) << button;
    };
    Presser('l');
    // The picker and the magnifier hand a waiting stretch or rotation back; a grab does not.
    const std::vector<std::pair<u16, bool>> others = {
        {'`', true}, {TOUCHE_CTRL | 'b', false}, {'b', false}, {'m', true}};
    for (const auto& [other, hands_back] : others) {
        SCOPED_TRACE(Nom_touche(other));
        for (const u16 shaping : {ETIRER, TOURNER}) {
            // Here the shaping tool replaces the other one, and its cancel must skip that one and
            // go straight back to the line.
            Presser(other);
            Presser(shaping);
            Cliquer({50, 50}, SDL_BUTTON_RIGHT);
            expect_line_tool();

            // Now the other tool comes last and its second press leaves it. With hands_back the
            // shaping tool returns and needs its own cancel; otherwise the line is back at once.
            Presser(ETIRER);
            Presser(shaping);
            Presser(other);
            Presser(other);
            if (hands_back) {
                EXPECT_EQ(Operation_en_cours, Operation_de(shaping));
                Cliquer({50, 50}, SDL_BUTTON_RIGHT);
            }
            expect_line_tool();
        }
        Presser(other);
        // The brush effects menu is a second way into the stretch, and its cancel must lead to the
        // same place.
        Cliquer_bouton(BOUTON_BRUSH_FX);
        Presser('t');
        EXPECT_EQ(Operation_en_cours, OP_ETIRER_BROSSE);
        Cliquer({50, 50}, SDL_BUTTON_RIGHT);
        expect_line_tool();
    }
}

} // namespace
