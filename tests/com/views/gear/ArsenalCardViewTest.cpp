/*
 * Checks the card arsenal from choosing a card for a body area to what the server stores and how
 * the figure is dressed. Worn items reach the view as model strings, from which it takes the
 * totals, the figure and the current item. The helper switches the live view to an area and reads
 * the offered ids. Later checks may depend on the area it was last given.
 */
#include "com/views/gear/ArsenalCardView.h"
#include "com/views/hud/AlertLayout.h"

#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

struct Arsenal : GameTest
{
    // The view stays on this area afterwards, so a tile tapped next is equipped there.
    QString offered(const QString &area) const
    {
        auto &view = screen<ArsenalCardView>();
        view.loadEquipView(area);
        QStringList ids;
        for (const CardTile *tile : view.grid.shown.rowsOf<CardTile>())
            ids.append(tile->myID);
        return ids.join(' ');
    }
};

TEST_F(Arsenal, APlayerEquipsAllEightAreas)
{
    const struct
    {
        const char *area;
        int id;
        const char *name;
    } picks[] = {
        {"Head", 38, "Copper Greathelm"},   {"Chest", 80, "Heart of Mars"},
        {"Legs", 45, "Iron Greaves"},       {"Feet", 42, "Iron Boots"},
        {"Arms", 43, "Iron Bracers"},       {"Hands", 34, "Copper Gauntlets"},
        {"Main Hand", 118, "Keen Gladius"}, {"Off Hand", 61, "Tower Shield"},
    };
    // Runs on the gladiator as the game starts, so the picked cards are owned before the view
    // opens.
    const auto own = [&](server::Gladiator &gladiator) {
        for (const auto &pick : picks)
            gladiator.cards[pick.id] = {};
    };
    startAs(3, own, "Amazon");
    open<ArsenalCardView>();
    for (const auto &pick : picks) {
        tap(pick.area);
        tap(pick.name);
        // Lets the equip finish before the next area is tapped.
        pass(1s);
    }

    EXPECT_EQ(stored().equipped.size(), 8);
    EXPECT_EQ(CharData::body(), CharData::AMAZON);
    EXPECT_EQ(CharData::helmet(), "copperGreathelm_C");
    EXPECT_EQ(CharData::gloves(), "copperGauntlets_C");
    // The three rarities differ, so a figure that mixed up its slots would show here.
    EXPECT_EQ(CharData::torso_rarity(), CharData::RARITY_EPIC);
    EXPECT_EQ(CharData::mainHand_rarity(), CharData::RARITY_RARE);
    EXPECT_EQ(CharData::offHand_rarity(), CharData::RARITY_UNCOMMON);

    tap("Chest");
    EXPECT_TRUE(shows("Current Item: Heart of Mars"));
    const ArmoryCardLayout &face = screen<ArsenalCardView>().currEquiped;
    // The card face and the worn string must agree on the same three figures.
    EXPECT_THAT(BodyArea::wornOn(u"chest").stats,
                ElementsAre(*face.stat1, *face.stat2, *face.stat3));
}

TEST_F(Arsenal, TotalsAndFigureFollowTheSlots)
{
    startAs(3);
    ModelStage::set(&Model::currentHeadEQ, "Cap:2:armor:1.5:1.5:1:ironSkullcap_C.png:Epic");
    // This string has no picture. Its figures of 50 must stay out of the totals, and the torso
    // counts as bare.
    ModelStage::set(&Model::currentChestEQ, "No picture:1:armor:50:50:50:");
    ModelStage::set(&Model::currentFeetEQ, "");
    ModelStage::set(&Model::currentMainhandEQ, "Gladius:101:weapon:7::2:gladius_C.png");
    ModelStage::set(&Model::currentOffhandEQ, "Shield:61:armor:2:2:4:towershield_C.png:rare");
    const auto &view = open<ArsenalCardView>();

    // Armour sums head and shield: 1.5 + 2 stays 3.5 for the first figure, while the same sum is
    // rounded to 4 for the second; weight is 1 + 4. The sword gives 7 and 2, and its empty middle
    // figure counts as 0.
    EXPECT_THAT((QList<double>{view._critMit, view._dmgMit, view._weightMod, view._damage,
                               view._precision, view._parry}),
                ElementsAre(3.5, 4, 5, 7, 0, 2));
    EXPECT_EQ(CharData::torso(), CharData::NO_ARMOR);
    EXPECT_EQ(CharData::mainHand(), "gladius_C");
    // A string without a rarity falls back to common, and the head's "Epic" gives common here too.
    EXPECT_EQ(CharData::mainHand_rarity(), CharData::RARITY_COMMON);
    EXPECT_EQ(CharData::helmet_rarity(), CharData::RARITY_COMMON);

    ModelStage::set(&Model::currentMainhandEQ, "");
    // The figure is dressed when the view opens, so the emptied hand shows after another opening.
    open<ArsenalCardView>();
    EXPECT_EQ(CharData::mainHand(), CharData::OPEN_HAND);
}

TEST_F(Arsenal, EachAreaCountsAndOffersWhatFitsIt)
{
    startAs(3);
    amf::Value::List cards;
    for (const auto &[id, area] : {std::pair{"1", "head"},
                                   {"999", "head"},
                                   {"54", "shield"},
                                   {"90", "mainhand"},
                                   {"91", "twohand"},
                                   {"92", "both"},
                                   {"93", "offhand"}})
        cards.push_back(amf::Value::object({{"id", id}, {"area", area}, {"name", "Thing"}}));
    model().cache(Model::Block::Armory, amf::Value::array(cards));
    ModelStage::set(&Model::currentHeadEQ, "Lost:7:armor:1:1:1:ironSkullcap_C.png");
    ModelStage::set(&Model::currentMainhandEQ, "Thing:90:weapon:1:1:1:gladius_C.png");
    ModelStage::set(&Model::currentOffhandEQ, "");
    auto &view = open<ArsenalCardView>();
    // The pickers go by what the figure was dressed in.
    ModelStage::set(&Model::currentMainhandEQ, "");

    QList<int> counts;
    for (const AreaControl *control : view.areas.rowsOf<AreaControl>())
        counts.append(control->count);
    // The head counts both 1 and 999, yet its picker below offers 1 alone. Counts and offers
    // therefore differ, as they do for 92, which neither hand is offered.
    EXPECT_THAT(counts, ElementsAre(2, 0, 0, 0, 0, 0, 3, 5));

    // Card 90 is still treated as the current item, so it is named on the label and left out of
    // the offer.
    EXPECT_EQ(offered("mainhand"), "54 91");
    EXPECT_EQ(view.itemLbl, "Current Item: Thing");
    EXPECT_EQ(offered("head"), "1");
    // Worn item 7 is not among the cached cards, so the head is shown as empty.
    EXPECT_EQ(view.itemLbl, "No Item Equipped");
    EXPECT_FALSE(view.currEquiped.visible);
    EXPECT_EQ(offered("offhand"), "54 91 93");

    net.replyOnce("forgeEquipItem", {{"NOTHING", "1"}});
    // The off hand was the last area loaded, so the two-handed 91 is sent for that slot. The panel
    // closes on the tap itself, before the reply has settled.
    view.grid.tile("91")->tap();
    EXPECT_FALSE(view.equipView);
    settle();
    EXPECT_THAT(net.sent("forgeEquipItem"), ElementsAre(ElementsAre(player, "91", "offhand")));
    EXPECT_EQ(&screen<ArsenalCardView>(), &view) << "a reply without a gladiator changes nothing";
}

// An equip carries no nonce, but it changes what the gladiator wears: a server that keeps failing
// it gets it again after the player has left the Arsenal, until it is taken.
TEST_F(Arsenal, AnEquipThatKeepsFailingIsSentOnAfterThePlayerLeaves)
{
    startAs(3, [](server::Gladiator &gladiator) { gladiator.cards[45] = {}; });
    open<ArsenalCardView>();
    // Unlike a single queued reply, this fault answers each call until it is removed.
    net.broken.insert("forgeEquipItem", {.fault = amf::Fault{"Server.Processing", "Busy."}});
    tap("Legs");
    tap("Iron Greaves");
    pass(15s);
    // The alert has to be up before it can be fetched and closed, so a missing one ends the test
    // here.
    ASSERT_FALSE(alertTitle().isEmpty());
    overlay<AlertLayout>().close();
    open("HomeView");
    ASSERT_EQ(screenName(), "HomeView");
    pass(2min);
    const qsizetype sentWhileBroken = net.sent("forgeEquipItem").size();
    // The number of calls must keep growing after the alert and the change of screen; the store
    // still lacks the greaves.
    EXPECT_GT(sentWhileBroken, 4) << "the equip ended with the Arsenal";
    EXPECT_NE(stored().equipped.value("legs"), 45);

    net.broken.remove("forgeEquipItem");
    pass(5min);
    EXPECT_EQ(stored().equipped.value("legs"), 45);
    // Five minutes leave room for further sends, so exactly one more shows that sending stops once
    // the equip is taken.
    EXPECT_EQ(net.sent("forgeEquipItem").size(), sentWhileBroken + 1);
}

} // namespace
