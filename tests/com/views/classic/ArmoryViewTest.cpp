/*
 * Plays the classic shop screen through taps and scripted replies, then checks the listed rows,
 * the model and the recorded calls. The fixture reads its rows from the ArmoryView now on screen,
 * so they reflect the latest tab or opening. A gladiator is started first and any scripted reply
 * queued next, because opening the view is what asks for the catalogue.
 */
#include "com/views/classic/ArmoryView.h"

#include "com/views/classic/ShopRow.h"
#include "com/views/kit/Theme.h"
#include "support/GameTest.h"

using testing::_;
using testing::ElementsAre;

namespace {

struct Shop : GameTest
{
    QList<ShopRow *> rows() const { return screen<ArmoryView>().moduleLayout.rowsOf<ShopRow>(); }
    bool lists(const QString &name) const
    {
        return std::ranges::any_of(rows(), [&](ShopRow *row) { return *row->itemName == name; });
    }
};

TEST_F(Shop, BoughtArmourLeavesTheListAndABoughtWeaponStays)
{
    startAs(3, [](server::Gladiator &gladiator) {
        gladiator.coins = 5000;
        gladiator.stats = {50, 50, 50};
    });
    auto &view = open<ArmoryView>();
    EXPECT_FALSE(lists("Light Leather Cap")) << "owned from the start";
    tap("Buy Light Leather Bracers");
    EXPECT_TRUE(stored().cards.contains(5));
    EXPECT_FALSE(lists("Light Leather Bracers"));
    EXPECT_THAT(net.sent("buyItem"), ElementsAre(ElementsAre(player, "5", _, "false", _)));

    tap("Weapons");
    tap("Buy Wooden Sword");
    EXPECT_TRUE(stored().cards.contains(81));
    EXPECT_TRUE(lists("Wooden Sword"));
    EXPECT_EQ(view.ttl.titleLbl, "Weaponry");
    EXPECT_EQ(model().currentCoin, stored().coins);
    EXPECT_EQ(model().arsenalObj().rows().size(), stored().cards.size());
}

TEST_F(Shop, TheCatalogueIsKeptForTheLevelAndApartFromTheCards)
{
    startAs(3);
    // Counted before the catalogue loads, so wares written into the cards' own collection would
    // change it.
    const qsizetype cards = model().armoryObj().rows().size();
    open<ArmoryView>();
    open<ArmoryView>();
    EXPECT_TRUE(lists("Light Leather Bracers"));
    // One recorded call for two openings means the second was served from what the first had
    // fetched. The level travels as the first argument.
    EXPECT_THAT(net.sent("getEquipment_3"), ElementsAre(ElementsAre("3", "")));
    EXPECT_EQ(model().armoryObj().rows().size(), cards);

    ModelStage::set(&Model::currentLevel, 4);
    open<ArmoryView>();
    EXPECT_TRUE(lists("Medium Leather Gloves"));
}

TEST_F(Shop, ARowShowsItsTraitAndSellsOnlyToWhoMeetsItsTerms)
{
    startAs(3, [](server::Gladiator &gladiator) {
        gladiator.coins = 100;
        gladiator.stats = {10, 10, 10};
    });
    // The purse holds 100 coins and both stats are 10, so the cases sit on the boundary: a cost of
    // 100 or a strength of 10 passes, 101 or 11 fails. A requirement of 0 shows no figure.
    const struct
    {
        const char *type, *cost, *strength, *quickness;
        const char *trait;
        bool canBuy;
        // The figures of the requirements shown, and which of price, strength and quickness
        // are red.
        const char *strText, *qckText;
        bool costRed, strRed, qckRed;
    } cases[] = {
        {"two-hand", "100", "10", "10", "OVERPOWER", true, "10", "10", false, false, false},
        {"ranged", "101", "0", "0", "MARKSMAN", false, "", "", true, false, false},
        {"net", "1", "11", "0", "*MARKSMAN", false, "11", "", false, true, false},
        {"sword", "1", "0", "11", "", false, "", "11", false, false, true},
    };
    const auto colour = [](bool red) { return red ? Theme::red : Theme::cream; };
    // One armour ware among the weapons tests the tab filter: one row on opening, four after the
    // weapons button.
    amf::Value::List wares{
        amf::Value::object({{"id", "900"}, {"section", "armor"}, {"area", "shield"}})};
    for (const auto &each : cases) {
        wares.push_back(amf::Value::object({{"section", "weapon"},
                                            {"type", each.type},
                                            {"cost", each.cost},
                                            {"req_str", each.strength},
                                            {"req_qck", each.quickness}}));
    }
    net.replyOnce("getEquipment_3", amf::Value::array(wares));
    auto &view = open<ArmoryView>();
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0]->area, "Shield");
    EXPECT_EQ(rows()[0]->mod, "HARDENED");

    view.weaponryBttn.tap();
    ASSERT_EQ(rows().size(), std::ssize(cases));
    EXPECT_EQ(rows()[0]->area, "TWO-HAND");
    // Rows are matched to cases by index, so the weapons must keep the order of the reply.
    for (int i = 0; i < std::ssize(cases); ++i) {
        EXPECT_EQ(rows()[i]->mod, cases[i].trait);
        EXPECT_EQ(rows()[i]->buyBttn.enabled, cases[i].canBuy) << cases[i].type;
        // An empty string starts with its terminator, so this is true when either text is
        // non-empty.
        EXPECT_EQ(rows()[i]->hasRequirements, *cases[i].strText || *cases[i].qckText);
        EXPECT_EQ(rows()[i]->strText, cases[i].strText) << cases[i].type;
        EXPECT_EQ(rows()[i]->qckText, cases[i].qckText) << cases[i].type;
        EXPECT_EQ(rows()[i]->costColor, colour(cases[i].costRed)) << cases[i].type;
        EXPECT_EQ(rows()[i]->strColor, colour(cases[i].strRed)) << cases[i].type;
        EXPECT_EQ(rows()[i]->qckColor, colour(cases[i].qckRed)) << cases[i].type;
    }
    // Row 1 costs 101. Raising the purse from 100 to 101 must recolour the existing row without
    // opening the view again.
    ModelStage::set(&Model::currentCoin, 101);
    EXPECT_EQ(rows()[1]->costColor, Theme::cream) << "the price follows the purse";
}

} // namespace
