/*
 * Plays the baths screen against a simulated server and reads the results from the model and the
 * view. One test buys a cleanse with a tap, the other reopens the screen over a table of vigor,
 * coins and tutorial states.
 */
#include "com/views/progress/BathsView.h"

#include "support/GameTest.h"

namespace {

using Baths = GameTest;

TEST_F(Baths, ACleanseRestoresTheVigorAndReopensTheScreen)
{
    startAs(3, [](server::Gladiator &gladiator) {
        gladiator.vigor.value = gladiator.vigor.max - 20;
        gladiator.coins = 100;
    });
    open<BathsView>();
    tap("CLEANSE");
    EXPECT_EQ(model().currentVigor, *model().currentMaxVigor);
    EXPECT_EQ(model().currentCoin, 40);
    EXPECT_EQ(screen<BathsView>().cost, 0);
    ModelStage::set(&Model::currentMaxVigor, 20000);
    ModelStage::set(&Model::currentVigor, 1234);
    EXPECT_EQ(screen<BathsView>().vigorText, "1,234 / 20,000");
}

TEST_F(Baths, TheButtonNeedsWoundsAndCoinExceptInTheTutorial)
{
    // The price is three coins for each missing point, with a part of a point counted as a whole
    // one: 10.2 missing counts as 11 and costs 33, so 32 coins leave the button disabled.
    const struct
    {
        double missing;
        double coins;
        const char *tutorial;
        double cost;
        bool enabled;
    } cases[] = {
        {0, 50, "", 0, false},
        {0, 50, "baths", 0, true},
        {10.2, 33, "", 33, true},
        {10.2, 32, "", 33, false},
    };
    startAs(3);
    for (const auto &expected : cases) {
        ModelStage::set(&Model::currentVigor, model().currentMaxVigor - expected.missing);
        ModelStage::set(&Model::currentCoin, expected.coins);
        model().setTutorialOverride(expected.tutorial);
        const auto &view = open<BathsView>();
        EXPECT_EQ(view.cost, expected.cost);
        EXPECT_EQ(view.bttnWithdraw.enabled, expected.enabled) << expected.coins;
    }
}

} // namespace
