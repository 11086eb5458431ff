/*
 * Presses toolbar buttons and shortcut keys, and checks which operation, paintbrush shape and
 * button state result. Some tools replace the current one for good; others, such as the grabs, the
 * picker and the magnifier, interrupt it and must give back the operation and the paintbrush. Most
 * of the tests chain or cancel such interruptions, where a saved state could be lost or
 * overwritten.
 */
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/toolbar.hpp"
#include "support/scenario.hpp"

namespace {

using ToolButtons = Scenario;
constexpr int GAUCHE = SDL_BUTTON_LEFT;
constexpr int DROIT = SDL_BUTTON_RIGHT;

TEST_F(ToolButtons, EachClickStartsItsTool)
{
    // Holds the operations expected after a left and a right click; they are equal where the
    // button has a single tool.
    struct Case {
        int button;
        Numero_d_operation left;
        Numero_d_operation right;
    };
    for (const Case test :
         {Case{BOUTON_RECTANGLE_VIDE, OP_RECTANGLE_VIDE, OP_RECTANGLE_VIDE},
          Case{BOUTON_RECTANGLE_PLEIN, OP_RECTANGLE_PLEIN, OP_RECTANGLE_PLEIN},
          Case{BOUTON_CERCLE_VIDE, OP_CERCLE_VIDE, OP_ELLIPSE_VIDE},
          Case{BOUTON_CERCLE_PLEIN, OP_CERCLE_PLEIN, OP_ELLIPSE_PLEINE},
          Case{BOUTON_POLYGONES, OP_POLYGONE, OP_POLYFORM},
          Case{BOUTON_POLYFILL, OP_POLYFILL, OP_FILLED_POLYFORM},
          Case{BOUTON_FILL, OP_FILL, OP_REMPLACER}, Case{BOUTON_AJUSTER, OP_SCROLL, OP_SCROLL},
          Case{BOUTON_CERCLE_DEGRADE, OP_CERCLE_DEGRADE, OP_ELLIPSE_DEGRADEE},
          Case{BOUTON_RECTANGLE_DEGRADE, OP_RECTANGLE_DEGRADE, OP_RECTANGLE_DEGRADE}}) {
        Cliquer_bouton(test.button, GAUCHE);
        EXPECT_EQ(Operation_en_cours, test.left);
        Cliquer_bouton(test.button, DROIT);
        EXPECT_EQ(Operation_en_cours, test.right);
    }
}

TEST_F(ToolButtons, TheRightClickCyclesTheVariantsAndTheLeftOneRemembers)
{
    // Lists the variants in the order right clicks give them, starting after the default one, so
    // the last entry is the default again and proves that the cycle closes.
    const std::vector<std::pair<int, std::vector<Numero_d_operation>>> cycles = {
        {BOUTON_DESSIN, {OP_FREEHAND_MODE2, OP_FREEHAND_MODE3, OP_FREEHAND_MODE1}},
        {BOUTON_LIGNES, {OP_K_LIGNE, OP_LIGNES_CENTREES, OP_LIGNE}},
        {BOUTON_COURBES, {OP_COURBE_4_POINTS, OP_COURBE_3_POINTS}}};
    for (const auto& [button, variants] : cycles) {
        for (const Numero_d_operation variant : variants) {
            Cliquer_bouton(button, DROIT);
            // Another key comes between the two clicks, so the left one has to recall the variant
            // and not just leave it in place.
            Presser('r');
            Cliquer_bouton(button, GAUCHE);
            EXPECT_EQ(Operation_en_cours, variant);
        }
    }
}

TEST_F(ToolButtons, ThePaintbrushSurvivesTheToolsThatShowThePoint)
{
    // These tools show a point in place of the paintbrush. Going from one to another, or to the
    // same one again, must not save that point as the shape to return to, or 'd' would not bring
    // the disc back.
    for (const u16 key : {u16{'f'}, u16{TOUCHE_SHIFT | 'f'}, u16{'`'}, u16{'f'}, u16{'f'},
                          u16{TOUCHE_CTRL | 'b'}, u16{'`'}}) {
        Presser(key);
        EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_POINT);
    }
    Presser('d');
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
}

TEST_F(ToolButtons, ASecondPressCancelsAnInterruptingTool)
{
    // Starts from a tool other than the default, so that a return to the default would be noticed.
    Presser('l');
    for (const int button : {BOUTON_BROSSE, BOUTON_LASSO, BOUTON_PIPETTE, BOUTON_LOUPE}) {
        Cliquer_bouton(button);
        EXPECT_NE(Operation_en_cours, OP_LIGNE);
        Cliquer_bouton(button);
        EXPECT_EQ(Operation_en_cours, OP_LIGNE);
        EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
        EXPECT_FALSE(Bouton[button].Enfonce);
    }
}

TEST_F(ToolButtons, AStretchOrRotationStartedDuringThePickerGivesThePaintbrushBack)
{
    // The stretch and the rotation take over from the picker while the point is shown. They must
    // inherit the shape saved before it.
    for (const char key : {'s', 'w'}) {
        Presser('`');
        Presser(key);
        EXPECT_FALSE(Bouton[BOUTON_PIPETTE].Enfonce);
        Presser('d');
        EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
    }
}

TEST_F(ToolButtons, SwappingTheColoursEndsThePicker)
{
    Presser('`');
    // A right click on the picker's button swaps the colours, 15 and 0 by default, and also ends
    // the picking in progress.
    Cliquer_bouton(BOUTON_PIPETTE, DROIT);
    EXPECT_EQ(Fore_color, 0);
    EXPECT_EQ(Back_color, 15);
    EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE1);
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
}

TEST_F(ToolButtons, TheBrushComesBackFromEitherGrabButtonEvenDuringTheLassoOrAStretch)
{
    for (const int button : {BOUTON_BROSSE, BOUTON_LASSO}) {
        for (const u16 interruption : {u16{TOUCHE_CTRL | 'b'}, u16{'s'}}) {
            // Each pass sets the brush to monochrome first, so the colour brush found at the end
            // must come from the grab button's right click.
            Cliquer_bouton(BOUTON_PINCEAUX, DROIT);
            EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_BROSSE_MONOCHROME);
            Presser(interruption);
            Cliquer_bouton(button, DROIT);
            EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_BROSSE_COULEUR);
            EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE1);
        }
    }
}

} // namespace
