/*
 * Opens a small dialog over a picture and drives it with mouse and keyboard events. The dialog
 * loop waits for input while the test body goes on, records the controls that answer in a list,
 * and handles the number field itself. Tests then compare that list, the scroller, the number and
 * the text on the screen. Escape ends the loop and closes the window.
 */
#include "commands/dialog.hpp"
#include "core/state/screen.hpp"
#include "core/ui/colour_pick.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/text_entry.hpp"
#include "support/scenario.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// These must follow the order in which Dialogue defines its controls, because the window numbers
// them in that order.
enum : int { BOUTON = 1, GRISE, DESSUS, JAUGE, NOMBRE };

// Keeps the results of the dialog in members, where the test can read them while the loop is still
// waiting.
class Window : public Scenario {
protected:
    void SetUp() override
    {
        Demarrer();
        Nouvelle_image(640, 480, [](int x, int y) { return x ^ y; });
        // Comes back once the dialog waits for input, so the window is open when the test body
        // starts.
        Executer([this] { Dialogue(); });
    }

    void Dialogue()
    {
        Ouvrir_fenetre(160, 120, "Trial");
        Fenetre_Definir_bouton_normal({10, 20, 60, 14}, "One", 1, SDLK_o);
        Fenetre_Definir_bouton_normal({10, 40, 60, 14}, "Grey", 1, SDLK_g, false);
        // Covers x from 50 to 89 and so overlaps the first button, which ends at 69. A click at x
        // = 55 is in both and goes to this one, defined later.
        Fenetre_Definir_bouton_normal({50, 20, 40, 14}, "Top");
        // Ten items of which five show: the position runs from 0 to 5.
        scroller = &Fenetre_Definir_bouton_scroller(140, 20, 70, 10, 5, 0);
        const auto& field = Definir_champ_numerique(10, 60, 3, number);
        Presenter_fenetre();
        // The key is looked at after the control has been handled, so a turn is completed before
        // the window closes.
        do {
            const int control = Fenetre_Bouton_clicke();
            // An entry in the number field goes into the member and adds nothing to the hits.
            if (control == NOMBRE)
                number = Saisir_nombre(field, number, {1, 200});
            else if (control != AUCUN_CONTROLE)
                hits.emplace_back(control, Au_sommet(Pile_Fenetre_Attribut1));
        } while (Touche != SDLK_ESCAPE);
        Fermer_fenetre();
    }

    using Hit = std::pair<int, int>;
    std::vector<Hit> hits;
    // Null until Dialogue has defined the scroller during SetUp.
    const Fiche_bouton_scroller* scroller = nullptr;
    int number = 7;
};

TEST_F(Window, ButtonsAnswerByNumberAndTellTheClick)
{
    Cliquer(Dans_fenetre(15, 25), SDL_BUTTON_RIGHT);
    Cliquer(Dans_fenetre(55, 25));
    // The grey button answers neither this click nor its shortcut on the next line, so neither
    // shows up in the hits.
    Cliquer(Dans_fenetre(15, 45));
    Presser('g');
    Presser('o');
    // Shift with a shortcut counts as a right click.
    Presser(TOUCHE_SHIFT | 'o');
    EXPECT_THAT(hits, ElementsAre(Hit{BOUTON, CLIC_DROIT}, Hit{DESSUS, CLIC_GAUCHE},
                                  Hit{BOUTON, CLIC_GAUCHE}, Hit{BOUTON, CLIC_DROIT}));
    // A click outside the window is reported as a control number of its own.
    Cliquer_bref({0, 0});
    EXPECT_EQ(hits.back().first, CLIC_HORS_FENETRE);
}

TEST_F(Window, AScrollerAnswersOnlyWhenItMoves)
{
    EXPECT_EQ(scroller->Hauteur_curseur, 23);
    // The up arrow at position 0 moves nothing and leaves no hit. The same goes for the last click
    // below, on the down arrow at position 5. Four clicks thus give two hits.
    Cliquer_bref(Dans_fenetre(145, 25));
    Cliquer_bref(Dans_fenetre(145, 85));
    EXPECT_EQ(scroller->Position, 1);
    // Lands in the track below the slider and takes it to the end.
    Cliquer(Dans_fenetre(145, 77));
    Cliquer_bref(Dans_fenetre(145, 85));
    EXPECT_EQ(scroller->Position, 5);
    EXPECT_THAT(hits, ElementsAre(Hit{JAUGE, JAUGE_BAS}, Hit{JAUGE, JAUGE_CURSEUR}));
}

TEST_F(Window, AnArrowMovesOneItemForAClickAndRepeatsOnlyWhenHeld)
{
    // One press on the down arrow: the button, how long it is held and the position expected
    // afterwards.
    struct Cas {
        int button;
        int held; // ms
        int moved;
    };
    // The settings make the left button repeat every 100 ms and the right every 30 ms, once the
    // arrow has been held for longer than a click.
    const std::vector<Cas> cases = {
        {SDL_BUTTON_LEFT, 0, 1},   {SDL_BUTTON_LEFT, 150, 1}, {SDL_BUTTON_RIGHT, 200, 1},
        {SDL_BUTTON_LEFT, 300, 2}, {SDL_BUTTON_LEFT, 400, 3}, {SDL_BUTTON_RIGHT, 330, 4},
    };
    for (const auto [button, held, moved] : cases) {
        // The cases share one window, so the scroller has to be sent back to 0 before each of
        // them.
        Cliquer(Dans_fenetre(145, 35)); // the top of the track
        Deplacer_souris(Dans_fenetre(145, 85));
        Enfoncer(button, 0);
        Tenir(held);
        Relacher();
        // Between 300 and 400 ms the left button gains one item, which is one period of 100 ms.
        EXPECT_EQ(scroller->Position, moved) << button << " held " << held << " ms";
    }
}

TEST_F(Window, AClickKeyPressesAButtonOnceAndTapsAnArrowOneItem)
{
    Deplacer_souris(Dans_fenetre(15, 25));
    Presser(SDLK_SPACE);
    // No release came in between, so this press must not add a second hit.
    Presser(SDLK_SPACE); // the keyboard's own repeat
    Lacher(SDLK_SPACE);
    EXPECT_THAT(hits, ElementsAre(Hit{BOUTON, CLIC_GAUCHE}));

    Deplacer_souris(Dans_fenetre(145, 85));
    Frapper(SDLK_SPACE);
    // The key is already up, so a whole second of waiting must not move the scroller any further.
    Tenir(1000);
    EXPECT_EQ(scroller->Position, 1);
}

TEST_F(Window, ANumberFieldKeepsFastTypingAndItsLimits)
{
    Cliquer_controle(NOMBRE);
    // The events are sent together, faster than the field can redraw. Backspace removes the
    // initial 7, and losing any later event would give something other than 12.
    Envoyer({Evenement_touche(SDLK_BACKSPACE), Evenement_caractere('1'), Evenement_caractere('2'),
             Evenement_touche(SDLK_RETURN)});
    EXPECT_EQ(number, 12);

    Cliquer_controle(NOMBRE);
    Taper("3");
    // Gives up the entry but not the window: the old number is shown again, and the field can
    // still be filled afterwards.
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Texte_dans_fenetre(12, 62, 3), " 12");

    // Values are brought into the range 1 to 200, so 999 becomes 200 and an empty field becomes 1.
    Remplir_champ(NOMBRE, "999");
    EXPECT_EQ(Texte_dans_fenetre(12, 62, 3), "200");
    Remplir_champ(NOMBRE, "");
    EXPECT_EQ(number, 1);
}

TEST_F(Window, AClickAfterATextEntryLandsWhereTheMouseHasGone)
{
    Cliquer_controle(NOMBRE);
    Deplacer_souris(Dans_fenetre(15, 25));
    Presser(SDLK_RETURN);
    // No position is given, so the press falls where the mouse went during the entry, not where
    // the field was clicked.
    Enfoncer();
    EXPECT_THAT(hits, ElementsAre(Hit{BOUTON, CLIC_GAUCHE}));
}

TEST_F(Window, ItIsDraggedByItsTitleAndStaysOnTheScreen)
{
    // The window is 320 by 240 screen pixels, twice its size in window units. Pulled to the far
    // corner of a 640 by 480 screen, it stops at 640 - 320 = 320 and 480 - 240 = 240.
    Glisser({Dans_fenetre(5, 5), {300, 20}, {639, 479}});
    EXPECT_EQ(Zone_fenetre(), (Rectangle{320, 240, 320, 240}));
    EXPECT_EQ(Titre_de_la_fenetre(), "Trial");
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Fenetre, 0);
}

TEST_F(Window, AWheelNotchEndsNeitherADragNorAHeldArrow)
{
    Deplacer_souris(Dans_fenetre(5, 5));
    Enfoncer();
    Deplacer_souris({300, 20});
    // The wheel sends presses and releases as well. If its release were taken for that of the left
    // button, the window would stop here and miss the last move.
    Tourner_molette();
    Deplacer_souris({639, 479});
    Relacher();
    EXPECT_EQ(Zone_fenetre(), (Rectangle{320, 240, 320, 240}));

    Deplacer_souris(Dans_fenetre(145, 85));
    Enfoncer(SDL_BUTTON_LEFT, 0);
    Tourner_molette(SDL_BUTTON_WHEELUP);
    Tenir(200);
    Relacher();
    // A second item shows that the arrow went on repeating after the notch.
    EXPECT_EQ(scroller->Position, 2);
}

TEST_F(Window, AColourIsPickedFromThePictureBehindIt)
{
    // Computed while the window is open, since the position is relative to it.
    const Point behind = Dans_fenetre(15, 25);
    std::optional<Couleur_designee> picked;
    Executer([&] { picked = Recuperer_couleur_derriere_fenetre(); });
    // The picture holds x ^ y, and 15 ^ 0 is colour 15.
    Deplacer_souris({15, 0});
    EXPECT_EQ(Ligne_d_etat(), "Color #15   (63,63,63)  ");
    Cliquer(behind, SDL_BUTTON_RIGHT);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Couleur, u8(behind.X ^ behind.Y));
    EXPECT_EQ(picked->Clic, CLIC_DROIT);
    EXPECT_THAT(hits, testing::IsEmpty()) << "the click went on to the button over that pixel";

    Executer([&] { picked = Recuperer_couleur_derriere_fenetre(); });
    // Escape empties the result of the first pick and brings the window back instead of closing
    // it.
    Presser(SDLK_ESCAPE);
    EXPECT_FALSE(picked);
    EXPECT_EQ(Titre_de_la_fenetre(), "Trial");
}

TEST_F(Window, AQuestionOverItTakesReturnForYesAndEscapeForNo)
{
    for (const auto& [key, expected] : {std::pair<u16, bool>{SDLK_RETURN, true},
                                        {SDLK_ESCAPE, false},
                                        {SDLK_y, true},
                                        {SDLK_n, false}}) {
        std::optional<bool> answer;
        Executer([&] { answer = Demande_de_confirmation("Sure?"); });
        // A click outside the question must leave it open, hence no answer yet.
        Cliquer({0, 0});
        EXPECT_EQ(answer, std::nullopt);
        Presser(key);
        EXPECT_EQ(answer, expected);
        // The Escape that means no must not reach the window below, which would close on it.
        EXPECT_EQ(Titre_de_la_fenetre(), "Trial");
    }
}

} // namespace
