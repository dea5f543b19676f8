/*
 * Checks which owned items the classic arsenal offers for an area, how it compares them with what
 * is worn, and what equipping and selling do to the stored gladiator. The list tests fill the
 * model's Arsenal cache and the owned ids, then open the view and switch it to an area to read the
 * rows. The worn items are colon-separated strings set straight on the model.
 */
#include "com/views/classic/ArsenalView.h"

#include "com/views/classic/ArsenalRows.h"
#include "com/views/kit/Theme.h"
#include "support/GameTest.h"

using testing::Each;
using testing::ElementsAre;

namespace {

// The name repeats the id so that the names read from rows identify items. Armour and weapon
// figures are both filled in, so the same item can serve in whatever area a test gives it.
amf::Value item(const char *id, const char *area, const char *level = "1")
{
    return amf::Value::object({{"id", id},
                               {"name", id},
                               {"area", area},
                               {"lvl", level},
                               {"cost", "75"},
                               {"armor_deflection", "0.3"},
                               {"armor_protection", "3"},
                               {"armor_weight", "4"},
                               {"weapon_damage", "5"},
                               {"weapon_precision", "5"},
                               {"weapon_parry", "5"}});
}

struct ListArsenal : GameTest
{
    // Cache and owned ids are set before the view opens, so it is built from them.
    ArsenalView &openWith(const amf::Value::List &items, const QString &ownedIds)
    {
        model().cache(Model::Block::Arsenal, amf::Value::array(items));
        ModelStage::set(&Model::ownedArmoryItems, ownedIds);
        return open<ArsenalView>();
    }
    // Although const, this switches the live view to the area, so a call changes what is on
    // screen.
    QList<OwnedArmoryLayout *> rowsFor(const QString &area) const
    {
        screen<ArsenalView>().loadEquipView(area);
        return screen<ArsenalView>().moduleLayout.rowsOf<OwnedArmoryLayout>();
    }
    QStringList offered(const QString &area) const
    {
        QStringList names;
        for (const OwnedArmoryLayout *row : rowsFor(area))
            names.append(row->itemName);
        return names;
    }
    int headCount() const { return screen<ArsenalView>().areas.rowsOf<AreaControl>()[0]->count; }
};

TEST_F(ListArsenal, APlayerEquipsOneHelmetAndSellsAnother)
{
    // The two cards added here join Light Leather Cap, card 2, which is owned from the start; that
    // makes the three helmets counted below.
    startAs(12,
            [](server::Gladiator &gladiator) { gladiator.cards[18] = gladiator.cards[26] = {}; });
    ModelStage::markStale(Model::Block::Arsenal);
    open<ArsenalView>();
    EXPECT_EQ(headCount(), 3);
    tap("Head");
    tap("Equip Copper Skullcap");
    pass(1s);
    EXPECT_EQ(stored().equipped["head"], 26);
    EXPECT_EQ(CharData::helmet(), "copperSkullcap_C");
    EXPECT_EQ(net.sent("getEquipment_3").size(), 2) << "every opening asks while the flag is set";

    const double coins = model().currentCoin;
    tap("Head");
    // Cancelling the first sale must leave card 2 in place, while the confirmed one removes card
    // 18.
    tap("Sell Light Leather Cap");
    tap("CANCEL");
    tap("Sell Heavy Leather Cap");
    tap("CONFIRM");
    EXPECT_TRUE(stored().cards.contains(2));
    EXPECT_FALSE(stored().cards.contains(18));
    EXPECT_GT(model().currentCoin, coins);
    EXPECT_FALSE(screen<ArsenalView>().equipView);
    EXPECT_FALSE(model().updateArsenal());
    EXPECT_EQ(headCount(), 2);
}

TEST_F(ListArsenal, AHandIsOfferedEachFreeItemOnce)
{
    startAs(3);
    ModelStage::set(&Model::currentMainhandEQ, "Sword:1:weapon:1:1:1:gladius_C.png");
    ModelStage::set(&Model::currentOffhandEQ, "Axe:2:weapon:1:1:1:waraxe_C.png");
    // Item 1 is worn in the main hand and 2 in the off hand, so neither is offered to the hand
    // that holds it. Items 1 and 3 are listed twice but appear at most once. Item 5 is not among
    // the owned ids and is offered to neither hand.
    openWith({item("1", "mainhand"), item("1", "mainhand"), item("2", "offhand"), item("3", "both"),
              item("3", "both"), item("4", "shield"), item("5", "twohand"), item("6", "head")},
             "1,2,3,4,6");
    EXPECT_THAT(offered("mainhand"), ElementsAre("3", "4"));
    EXPECT_THAT(offered("offhand"), ElementsAre("1", "3", "4"));
}

TEST_F(ListArsenal, ARowIsComparedWithAWornItemOfItsKind)
{
    startAs(3);
    ModelStage::set(&Model::currentHeadEQ, "Cap:9:armor:0.1:5:2:ironSkullcap_C.png");
    ModelStage::set(&Model::currentMainhandEQ, "Sword:8:weapon:7:5:3:gladius_C.png");
    ModelStage::set(&Model::currentOffhandEQ, "");
    auto &view = openWith(
        {item("1", "head", "3"), item("2", "head", "4"), item("3", "both"), item("4", "shield")},
        "1,2,3,4");

    const auto helmets = rowsFor("head");
    // Differences are the item's figures minus the worn ones: 0.3 - 0.1, 3 - 5 and 4 - 2. The last
    // is weight, where more is worse, so +2 is red.
    EXPECT_THAT(*helmets[0]->diffs, ElementsAre(" +0.2", " -2", " +2"));
    EXPECT_THAT(*helmets[0]->diffColors, ElementsAre(ItemRow::better, Theme::red, Theme::red));
    // Half of the cost of 75 is 37.5, shown rounded up to 38.
    EXPECT_EQ(helmets[0]->sellBttn._bttnLabel2, "38");
    // The gladiator is level 3: an item of level 3 can be equipped, one of level 4 cannot.
    EXPECT_TRUE(helmets[0]->bttn.enabled);
    EXPECT_FALSE(helmets[1]->bttn.enabled);
    // Worn item 9 is not in this arsenal and its string carries no level, so 0 is shown.
    EXPECT_EQ(view.currentItemLayout.rowsOf<EquipedArmoryLayout>()[0]->lvlTxt, "lvl 0");

    const auto held = rowsFor("mainhand");
    // Equal figures, here 5 and 5, give an empty text. The second row is a shield and gets no
    // comparison with the worn sword, and an empty off hand gives none either.
    EXPECT_THAT(*held[0]->diffs, ElementsAre(" -2", "", " +2"));
    EXPECT_EQ(held[0]->diffColors->last(), ItemRow::better);
    EXPECT_THAT(*held[1]->diffs, Each(""));
    EXPECT_THAT(*rowsFor("offhand")[0]->diffs, Each(""));
}

TEST_F(ListArsenal, EachAreaHasItsOwnPlaceAndEachHandItsOwnSide)
{
    startAs(3);
    QMap<QString, int> places;
    for (const AreaControl *area : open<ArsenalView>().areas.rowsOf<AreaControl>())
        places[area->areaId] = area->place;
    QList<int> taken = places.values();
    std::ranges::sort(taken);
    // Sorted, the places must be exactly 0 to 7, which rules out gaps and shared places. Parity
    // then tells the two sides apart.
    EXPECT_THAT(taken, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_NE(places["mainhand"] % 2, places["offhand"] % 2);
}

TEST_F(ListArsenal, AnEmptyAreaSaysSoAndLeadsBack)
{
    startAs(3);
    const auto &view = open<ArsenalView>();
    tap("Arms");
    EXPECT_TRUE(shows("No Item Equipped"));
    EXPECT_TRUE(shows("There are no items to equip"));
    tap("BACK");
    EXPECT_FALSE(view.equipView);
}

} // namespace
