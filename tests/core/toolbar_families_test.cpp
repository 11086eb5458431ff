/*
 * Clicks toolbar buttons in sequence and checks which ones stay pressed, since choosing one tool
 * can release others. The state builds up through the test, so the order of the clicks matters.
 */
#include "core/ui/toolbar.hpp"
#include "support/scenario.hpp"

#include <gmock/gmock.h>

using testing::UnorderedElementsAre;

namespace {

using ToolbarFamilies = Scenario;

std::vector<int> Boutons_enfonces()
{
    std::vector<int> pressed;
    for (int index = 0; index < NB_BOUTONS; ++index)
        if (Bouton[index].Enfonce)
            pressed.push_back(index);
    return pressed;
}

TEST_F(ToolbarFamilies, AnInterruptingToolGivesWayToAllButTheHideButtonAndTheOpenMagnifier)
{
    Allumer_la_loupe();
    Cliquer_bouton(BOUTON_PIPETTE);
    Cliquer_bouton(BOUTON_BROSSE);
    // Two presses, so that the toolbar ends as it began, with the brush still pressed.
    Presser(SDLK_F10);
    Presser(SDLK_F10);
    EXPECT_THAT(Boutons_enfonces(),
                UnorderedElementsAre(BOUTON_DESSIN, BOUTON_BROSSE, BOUTON_LOUPE));
    Cliquer_bouton(BOUTON_LIGNES);
    EXPECT_THAT(Boutons_enfonces(), UnorderedElementsAre(BOUTON_LIGNES, BOUTON_LOUPE));
    Cliquer_bouton(BOUTON_LASSO);
    Cliquer_bouton(BOUTON_LOUPE);
    EXPECT_THAT(Boutons_enfonces(), UnorderedElementsAre(BOUTON_LIGNES, BOUTON_LASSO));
    // Releases the lasso but leaves the lines button, which belongs to another family.
    Cliquer_bouton(BOUTON_PAL_RIGHT);
    EXPECT_THAT(Boutons_enfonces(), UnorderedElementsAre(BOUTON_LIGNES));
}

} // namespace
