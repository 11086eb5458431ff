/*
 * Draws single, chained and centred lines with the mouse and compares small areas of the picture.
 * Each test picks a variant through Choisir, and the pixel counts catch traces left outside the
 * area compared.
 */
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/palette_strip.hpp"
#include "support/scenario.hpp"

namespace {

class Lines : public Scenario {
protected:
    // Goes round the variants until the wanted one comes up, so a value that is not among them
    // would loop for ever.
    void Choisir(Numero_d_operation variant)
    {
        Presser('l');
        while (Operation_en_cours != variant)
            Presser(TOUCHE_SHIFT | 'l');
    }
};

TEST_F(Lines, OnlyTheLastRubberBandBecomesALineAndOneUndoTakesIt)
{
    Choisir(OP_LIGNE);
    Deplacer_souris({10, 10});
    Enfoncer();
    Deplacer_souris({3, 90});
    // During the drag the line shows the offset from the start: 3 - 10 = -7 and 90 - 10 = 80.
    EXPECT_EQ(Ligne_d_etat(), "X:-   7   Y:+  80       ");
    EXPECT_EQ(Compter_pixels(15), 0);
    Deplacer_souris({15, 12});
    Relacher();

    EXPECT_EQ(Dessin_de({10, 10, 6, 3}), (Dessin{"##....", //
                                                 "..##..", //
                                                 "....##"}));
    EXPECT_EQ(Compter_pixels(15), 6);
    EXPECT_EQ(Ligne_d_etat(), "X:  15   Y:  12         ");
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
    Presser('u');
    EXPECT_EQ(Compter_pixels(15), 0);
}

TEST_F(Lines, ShiftSnapsEvenWhenItIsPressedOnlyAtTheRelease)
{
    Choisir(OP_LIGNE);
    Deplacer_souris({10, 10});
    Enfoncer();
    Deplacer_souris({20, 7});
    // Shift goes down after the last move, so the release has to work out the end point again.
    // From (10, 10) to (20, 7) it becomes level, 11 pixels long.
    Tenir_modificateurs(KMOD_LSHIFT);
    Relacher();
    EXPECT_EQ(Dessin_de({10, 10, 11, 1}), Dessin{"###########"});
    EXPECT_EQ(Compter_pixels(15), 11);
}

TEST_F(Lines, AChainGoesOnWithItsButtonAndEndsWithTheOther)
{
    Allumer_la_loupe();
    Choisir_backcolor(4);
    Choisir(OP_K_LIGNE);
    Glisser({Dans_la_loupe({1, 1}), Dans_la_loupe({4, 1})}, SDL_BUTTON_RIGHT);
    Cliquer(Dans_la_loupe({4, 3}), SDL_BUTTON_RIGHT);
    // The other button ends the chain without a segment to (30, 30).
    Cliquer(Dans_la_loupe({30, 30}));

    EXPECT_EQ(Dessin_de({1, 1, 4, 3}), (Dessin{"4444", "...4", "...4"}));
    EXPECT_EQ(Operation_Taille_pile, 0);
    EXPECT_EQ(Compter_pixels(15), 0);
    Presser('u');
    EXPECT_EQ(Compter_pixels(4), 0);
}

TEST_F(Lines, AFanStartsWhereTheFirstClickIsReleased)
{
    Choisir(OP_LIGNES_CENTREES);
    Glisser({{50, 50}, {12, 12}});
    // The centre is (12, 12), where the first click was released. This drag leaves a line to its
    // start and another to its end; after '[' the next line is in colour 14, shown as E.
    Glisser({{10, 10}, {14, 12}});
    Presser('[');
    Cliquer({12, 14});
    Cliquer({40, 40}, SDL_BUTTON_RIGHT);

    EXPECT_EQ(Dessin_de({10, 10, 5, 5}), (Dessin{"#....", ".#...", "..E##", "..E..", "..E.."}));
    EXPECT_EQ(Operation_Taille_pile, 0);
}

} // namespace
