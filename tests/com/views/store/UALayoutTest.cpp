/*
 * Tests the overlay that hides a found item until the player has dug it out, by tapping or with
 * the button that digs by itself. A find is handed over as a record, digging raises a counter over
 * time, and the reveal then fills in the caption and rows. Each new find has to reset what the one
 * before left behind.
 */
#include "com/views/store/UALayout.h"

#include "com/views/store/PrayView.h"
#include "com/views/store/UAItemLayout.h"
#include "support/GameTest.h"

namespace {

const CallResult armour{{"section", "armor"},      {"area", "head"},      {"amt", "2"},
                        {"armor_deflection", "1"}, {"armor_weight", "3"}, {"rarity", "unco"},
                        {"img", "net.png"}};

struct Reveal : GameTest
{
    Reveal()
    {
        // The one chest is opened in the last test; the others pass their finds in directly.
        startAs(5, [](server::Gladiator &g) { g.chests = {{server::Rarity::Rare, 1}}; });
    }
    UALayout &reveal() const { return overlay<UALayout>(); }
    // Two seconds are enough for the automatic digging to reach the reveal.
    void unearth()
    {
        reveal().openMe();
        pass(2s);
    }
};

TEST_F(Reveal, NeedsUnbrokenTapping)
{
    shell().showUA(FoundItemRecord(armour));
    tap("Dig");
    EXPECT_FALSE(reveal().showsInstructions);
    EXPECT_EQ(reveal().tapCnt, 1);
    // A pause of 200 ms is enough to bring the instructions back, while the presses 90 ms apart in
    // the loop below keep the digging going.
    pass(200ms);
    EXPECT_TRUE(reveal().showsInstructions);

    for (int press = 0; press < 40; ++press) {
        reveal().dig();
        pass(90ms);
    }
    pass(1s);
    EXPECT_EQ(reveal().tapCnt, 102);
    const auto rows = reveal().moduleLayout.rowsOf<UAArmoryLayout>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(
        (QStringList{rows[0]->area, rows[0]->itemAmt, rows[0]->deflection, rows[0]->weightmod}),
        (QStringList{"Head", "x2", "1", "3"}));
    tap("COLLECT");
    EXPECT_FALSE(reveal().visible);
}

TEST_F(Reveal, TheButtonDigsInSevenTicksAndEachFindStartsAfresh)
{
    shell().showUA(
        FoundItemRecord({{"section", "other"}, {"type", "sword"}, {"weapon_parry", "9"}}));
    reveal().openMe();
    pass(350ms);
    // At 50 ms a tick, 350 ms hold seven ticks of 15 each, which gives 105.
    EXPECT_EQ(reveal().tapCnt, 105);
    pass(1s);
    EXPECT_TRUE(shows("SWORD"));

    shell().showUA(FoundItemRecord(armour));
    reveal().openMe();
    pass(400ms);
    // A new find arrives while the last one is still being dug. The running dig must stop, or the
    // tokens would be revealed without a touch.
    shell().showUA(FoundItemRecord({{"type", "tokens"}, {"amount", "60"}, {"rarity", "comm"}}));
    pass(2s);
    EXPECT_FALSE(reveal().isRevealed);
    unearth();
    // The record says common, but the caption for 60 tokens is Epic: the record's rarity does not
    // decide it here.
    EXPECT_TRUE(shows("An Epic Cache of Tokens!") && shows("You have found 60 Tokens!"));
    EXPECT_TRUE(reveal().foundTokens);
    EXPECT_EQ(reveal().moduleLayout.count(), 0);
    shell().showUA(FoundItemRecord(armour));
    EXPECT_FALSE(reveal().foundTokens);
}

TEST_F(Reveal, ACaptionOwesNothingToTheFindBefore)
{
    shell().showUA(FoundItemRecord(armour));
    EXPECT_EQ(reveal().captionSize, 14);
    // A rarity the overlay does not know falls back to the plain caption, and the smaller type
    // used for the previous find must not carry over.
    shell().showUA(FoundItemRecord(armour.with("rarity", "mythic")));
    EXPECT_EQ(reveal().chestLbl, "An Item has been found!");
    EXPECT_GT(reveal().captionSize, 14);
}

TEST_F(Reveal, AFindCanBeExchangedAndSoldBack)
{
    open<PrayView>().offers.bttnChest.tap();
    settle();
    unearth();
    reveal().exchangeMe();
    settle();
    // An exchange brings a different item, which is buried again and has to be dug out before it
    // can be sold.
    EXPECT_TRUE(reveal().visible && !reveal().isRevealed);

    unearth();
    reveal().sellMe();
    settle();
    EXPECT_FALSE(reveal().visible);
    EXPECT_GE(model().currentCoin, 1100);
}

} // namespace
