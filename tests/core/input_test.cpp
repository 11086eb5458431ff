#include "core/state/magnifier.hpp"
#include "core/state/operation.hpp"
#include "core/state/screen.hpp"
#include "core/ui/palette_strip.hpp"
#include "support/scenario.hpp"

namespace {

using Input = Scenario;

Point Souris()
{
    return {Mouse_X, Mouse_Y};
}

TEST_F(Input, TheKeyboardMovesAndClicksTheMouse)
{
    Presser(TOUCHE_CTRL | SDLK_UP);
    EXPECT_EQ(Derniere_teleportation(), std::nullopt) << "it was at the edge already";
    Presser(SDLK_SPACE);
    Presser(TOUCHE_CTRL | SDLK_RIGHT);
    Presser(TOUCHE_CTRL | SDLK_DOWN);
    Relacher();
    EXPECT_EQ(Dessin_de({0, 0, 3, 2}), (Dessin{"##.", ".#."}));
    EXPECT_EQ(Derniere_teleportation(), (Point{1, 1}));
}

TEST_F(Input, ATapOfTheClickKeyPaintsOnePointAndEndsTheStroke)
{
    Deplacer_souris({10, 10});
    Frapper(SDLK_SPACE);
    Deplacer_souris({30, 10});
    EXPECT_EQ(Operation_Taille_pile, 0);
    EXPECT_EQ(Compter_pixels(15), 1);
    Presser('l');
    EXPECT_EQ(Operation_en_cours, OP_LIGNE);
}

TEST_F(Input, AClickKeyHoldsItsButtonUntilTheKeyIsLetGo)
{
    // The keyboard's repeat makes no new click, and the mouse's own keys may drag meanwhile.
    Deplacer_souris({10, 20});
    Presser(SDLK_SPACE);
    Deplacer_souris({20, 20});
    Presser(SDLK_SPACE);
    Presser(TOUCHE_CTRL | SDLK_RIGHT);
    Lacher(SDLK_SPACE);
    Deplacer_souris({40, 20});
    EXPECT_EQ(Dessin_de({10, 20, 31, 1}), Dessin{std::string(12, '#') + std::string(19, '.')});

    // Whichever goes first, the key and not its modifier ends the click.
    Presser(TOUCHE_SHIFT | SDLK_SPACE);
    Lacher(SDLK_LSHIFT);
    EXPECT_EQ(Mouse_K, CLIC_DROIT);
    Presser(SDLK_SPACE);
    EXPECT_EQ(Mouse_K, CLIC_DROIT) << "a repeat without the Shift that has gone";
    Lacher(SDLK_SPACE);
    EXPECT_EQ(Mouse_K, CLIC_AUCUN);
    EXPECT_EQ(Operation_Taille_pile, 0);
}

TEST_F(Input, TheMouseAndTheClickKeysEachEndOnlyTheClickTheyBegan)
{
    // A tap of the key in the mouse's drag, and a click of the mouse in the key's hold.
    Deplacer_souris({100, 20});
    Enfoncer();
    Deplacer_souris({200, 20});
    Frapper(SDLK_SPACE);
    Deplacer_souris({300, 20});
    Relacher();
    Deplacer_souris({100, 30});
    Presser(SDLK_SPACE);
    Deplacer_souris({200, 30});
    Enfoncer();
    Relacher();
    Deplacer_souris({300, 30});
    Lacher(SDLK_SPACE);
    Deplacer_souris({320, 30});
    for (const int y : {20, 30})
        EXPECT_EQ(Dessin_de({99, y, 203, 1}), Dessin{'.' + std::string(201, '#') + '.'}) << y;

    // The other button takes the click from the mouse, and the key's release ends it.
    Deplacer_souris({100, 40});
    Enfoncer();
    Presser(TOUCHE_SHIFT | SDLK_SPACE);
    EXPECT_EQ(Mouse_K, CLIC_DROIT);
    Lacher(SDLK_SPACE);
    EXPECT_EQ(Mouse_K, CLIC_AUCUN);
    Relacher();

    // With the mouse alone, the release of either button ends the click.
    Enfoncer(SDL_BUTTON_LEFT);
    Enfoncer(SDL_BUTTON_RIGHT);
    Envoyer({Evenement_bouton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
    EXPECT_EQ(Mouse_K, CLIC_AUCUN);
}

TEST_F(Input, AKeysClickEndsWhenTheWindowLosesTheKeyboard)
{
    Deplacer_souris({10, 20});
    Presser(SDLK_SPACE);
    Deplacer_souris({20, 20});
    Perdre_le_clavier();
    Deplacer_souris({40, 20});
    EXPECT_EQ(Dessin_de({10, 20, 31, 1}), Dessin{std::string(11, '#') + std::string(20, '.')});

    // Space's release went elsewhere, and its next press is a new click.
    Frapper(SDLK_SPACE);
    EXPECT_EQ(Dessin_de({40, 20, 1, 1}), Dessin{"#"});
    Presser('u');
    Presser('u');
    EXPECT_EQ(Compter_pixels(Fore_color), 0);
}

TEST_F(Input, AKeysClickEndsOnceTheKeyIsUpThoughItsReleaseWentToAnotherWindow)
{
    // Held past its repeat and let go while the pointer is away, the key leaves the stroke running
    // as far as the events tell, and SDL goes on repeating it.
    Deplacer_souris({10, 20});
    Presser(SDLK_SPACE);
    Deplacer_souris({20, 20});
    Sortir_la_souris();
    Repeter(SDLK_SPACE, 3);
    Lacher_ailleurs(SDLK_SPACE);
    Rentrer_la_souris({30, 20});
    Repeter(SDLK_SPACE, 3);
    Deplacer_souris({40, 20});
    EXPECT_EQ(Mouse_K, CLIC_AUCUN);
    EXPECT_EQ(Dessin_de({10, 20, 31, 1}), Dessin{std::string(11, '#') + std::string(20, '.')});

    // The mouse's click is its own, and so is the key's next tap.
    Cliquer({50, 20});
    Deplacer_souris({60, 20});
    Frapper(SDLK_SPACE);
    Deplacer_souris({70, 20});
    EXPECT_EQ(Dessin_de({40, 20, 31, 1}), Dessin{"..........#.........#.........."});
    EXPECT_EQ(Operation_Taille_pile, 0);
}

TEST_F(Input, AClickKeyPressedWhileTheQueueIsDrainedIsKnownAsHeld)
{
    // The left click fills, and the drain that follows it takes the press of Shift+Space.
    Nouvelle_image(20, 10);
    Choisir_backcolor(4);
    Presser('f');
    Deplacer_souris({5, 5});
    Envoyer({Evenement_bouton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
             Evenement_touche(TOUCHE_SHIFT | SDLK_SPACE),
             Evenement_bouton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
    ASSERT_EQ(Compter_pixels(Fore_color), 200);
    Presser(TOUCHE_SHIFT | SDLK_SPACE);
    Presser(TOUCHE_SHIFT | SDLK_SPACE);
    EXPECT_EQ(Compter_pixels(Fore_color), 200) << "its repeat is no click";
    Lacher(SDLK_SPACE);
    Frapper(TOUCHE_SHIFT | SDLK_SPACE);
    EXPECT_EQ(Compter_pixels(4), 200) << "once let go, it clicks";
}

TEST_F(Input, AStrokeStaysInTheViewWhereItBegan)
{
    Allumer_la_loupe();
    Glisser({{50, 50}, {600, 470}});
    EXPECT_EQ(Souris(), (Point{Principal_Split - 1, Menu_Ordonnee - 1}));
    Glisser({{400, 50}, {0, 60}});
    EXPECT_EQ(Souris(), (Point{Principal_X_Zoom, 60}));
    EXPECT_EQ(Derniere_teleportation(), Souris());
}

TEST_F(Input, OnlyColourAndSizeKeysPassDuringAStroke)
{
    Enfoncer();
    Presser('l');
    Presser('[');
    EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE1);
    EXPECT_EQ(Fore_color, 14);

    // This one opens a box, which must be able to take its own keys.
    Presser('=');
    EXPECT_EQ(Titre_de_la_fenetre(), "Not available yet!");
    Relacher();
    Presser(SDLK_RETURN);
    EXPECT_EQ(Fenetre + Operation_Taille_pile, 0);
}

TEST_F(Input, AToolThatPausesDoesNotFallBehindAFastMouse)
{
    Presser(TOUCHE_SHIFT | 'd');
    Enfoncer();
    std::vector<SDL_Event> rush;
    for (int x = 1; x <= 100; ++x)
        rush.push_back(Evenement_mouvement({x, 0}));
    Envoyer(rush);
    EXPECT_EQ(Dessin_de({100, 0, 1, 1}), Dessin{"#"});
    EXPECT_EQ(Compter_pixels(15), 3) << "the press, the first move and the last";
}

TEST_F(Input, TheWheelReleasesNoButton)
{
    Presser('l');
    ASSERT_EQ(Operation_en_cours, OP_LIGNE);
    Deplacer_souris({10, 10});
    Enfoncer();
    Deplacer_souris({30, 10});
    Tourner_molette(SDL_BUTTON_WHEELUP);
    Tourner_molette(SDL_BUTTON_WHEELDOWN);
    EXPECT_EQ(Mouse_K, CLIC_GAUCHE);
    Deplacer_souris({60, 10});
    Relacher();
    EXPECT_EQ(Dessin_de({10, 10, 52, 1}), Dessin{std::string(51, '#') + '.'});
}

using CorrectedInput = Scenario_manuel;

TEST_F(CorrectedInput, TheFactorsScaleBothWays)
{
    Regler("X_correction_factor", "1");
    Demarrer();
    Deplacer_souris({100, 100});
    EXPECT_EQ(Souris(), (Point{50, 100}));
    Presser(TOUCHE_CTRL | SDLK_LEFT);
    EXPECT_EQ(Derniere_teleportation(), (Point{98, 100}));
}

} // namespace
