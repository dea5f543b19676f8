/*
 * Checks the bank screen's limits and sums by arranging a gladiator's purse on the server, opening
 * the screen, and working its fields and buttons. Results are read from the view, the model and
 * the recorded requests.
 */
#include "com/views/store/CoffersView.h"

#include "support/GameTest.h"

using testing::_;
using testing::ElementsAre;

namespace {

struct Coffers : GameTest
{
    // The amounts are set as part of starting, before the view opens.
    CoffersView &enter(int coins, int coffers, int exchanged = 0)
    {
        startAs(3, [=](server::Gladiator &gladiator) {
            gladiator.coins = coins;
            gladiator.coffers = coffers;
            gladiator.tokensExchanged = exchanged;
        });
        return open<CoffersView>();
    }
    CoffersView &view() const { return screen<CoffersView>(); }
};

TEST_F(Coffers, OfferNothingToAnEmptyPurse)
{
    const CoffersView &bank = enter(0, 0, 5);
    EXPECT_FALSE(bank.bttnDeposit.enabled || bank.bttnWithdraw.enabled || bank.bttnExchange.enabled
                 || bank.minus.enabled);
    // The price starts at 1000 and rises by 100 with each token exchanged before, so after five it
    // is 1500.
    EXPECT_EQ(bank.cost, 1500);
}

TEST_F(Coffers, MoveCoinBothWaysAndNeverMoreThanThereIs)
{
    enter(1'000'000, 50);
    EXPECT_EQ(view().deposit.text, "1000000");
    fillIn("Amount to deposit", "1000001");
    EXPECT_FALSE(view().bttnDeposit.enabled);
    // Characters other than digits are dropped, which leaves 300: the purse falls to 999700 and
    // the coffers rise from 50 to 350.
    fillIn("Amount to deposit", "-3x0.0");
    tap("DEPOSIT");
    EXPECT_EQ(view().coinsAmount, 999'700);
    EXPECT_EQ(view().withdraw.text, "350");

    // The stored amount drops after the field showed 350, and the request must carry 200.
    arrange([](server::Gladiator &gladiator) { gladiator.coffers = 200; });
    tap("WITHDRAW");
    EXPECT_THAT(net.sent("changeCoffers").last(), ElementsAre("200", "withdraw", player, _));
    EXPECT_EQ(view().coffersAmount, 0);
}

TEST_F(Coffers, ExchangeAtARisingPrice)
{
    CoffersView &bank = enter(3300, 0);
    bank.plus.setPressed(true);
    pass(13 * displayFrame);
    bank.plus.setPressed(false);
    // Four tokens would cost 1000 + 1100 + 1200 + 1300 = 4600, more than the 3300 held. Three cost
    // exactly 3300, and the next one then costs 1300.
    EXPECT_EQ(bank.exchange, 4);
    EXPECT_FALSE(bank.bttnExchange.enabled);

    tap("minus");
    EXPECT_EQ(bank.cost, 3300);
    tap("EXCHANGE");
    EXPECT_EQ(model().currentTokens, 23);
    EXPECT_EQ(view().coinsAmount, 0);
    EXPECT_EQ(view().cost, 1300);
}

} // namespace
