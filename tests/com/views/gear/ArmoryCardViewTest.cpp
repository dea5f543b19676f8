/*
 * Exercises the card collection and its forge panel: filtering and scrolling the grid, the limits
 * that switch buttons off, and the effect of forging and ranking up on tile, panel and model.
 * Table tests build cards from a common default, put them in the model's Armory cache and open the
 * view, so no server data is needed for the display. Tests that forge go through the stored
 * gladiator or a queued reply and must settle before looking at the outcome.
 */
#include "com/views/gear/ArmoryCardView.h"

#include "com/views/kit/MaterialLayout.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

using Fields = amf::Value::Members;

// Defaults describe a card that is partly forged, 2 of 10, and has just enough duplicates, 3 of 3.
// Given fields replace these; with() returns the changed record, hence the assignment.
CallResult card(const char *id, const Fields &fields = {})
{
    CallResult record{{"id", id}, {"section", "weapon"}, {"forges", "2/10"}, {"dups", "3/3"}};
    for (const auto &[key, value] : fields)
        record = record.with(key, value);
    return record;
}

struct Armory : GameTest
{
    // Caches the cards as an object under made-up keys rather than as an array, so the view has to
    // take ids from the records and not from the keys.
    ArmoryCardView &openWith(const QList<CallResult> &cards)
    {
        Fields keyed;
        for (const CallResult &each : cards)
            keyed.emplace_back(QString("key%1").arg(keyed.size()), each.value());
        model().cache(Model::Block::Armory, amf::Value::object(keyed));
        return open<ArmoryCardView>();
    }
    // Each call refills the cache and opens the view again, so read the returned panel before
    // making the next call.
    ArmoryBuyLayout &forgeOn(const Fields &fields)
    {
        ArmoryCardView &view = openWith({card("90", fields)});
        view.grid.tile("90")->tap();
        return view.abl;
    }
    QString shownIds() const
    {
        QStringList ids;
        for (const CardTile *tile : screen<ArmoryCardView>().grid.shown.rowsOf<CardTile>())
            ids.append(tile->myID);
        return ids.join(' ');
    }
};

TEST_F(Armory, APlayerForgesACardUpToItsNextRank)
{
    startAs(3, [](server::Gladiator &gladiator) {
        gladiator.coins = 50000;
        gladiator.materials = {{"wood", 99}, {"leather", 99}, {"iron", 99},
                               {"rope", 99}, {"cloth", 99},   {"bronze", 99}};
        gladiator.cards[82].duplicates = 20;
    });
    auto &view = open<ArmoryCardView>();
    // The reference is held through forging and ranking up, so the checks below require this very
    // tile to change in place.
    const CardTile &tile = *view.grid.tile("82");
    const double damage = toNumber(*tile.stat1);
    // The forge's cards are kept, and leave the Armory's reload as it was.
    ModelStage::markStale(Model::Block::Armory);

    tap("Wooden Gladius");
    tap("Forge Damage");
    EXPECT_GT(toNumber(*tile.stat1), damage);
    // One forge of each stat is enough here for the panel to offer the rank up.
    tap("Forge Precision");
    tap("Forge Parry");
    tap("RANK UP");
    EXPECT_EQ(tile.cardRank, "Rank 2");
    EXPECT_EQ(stored().cards[82].rank, 2);
    // The new rank must reach the model's cached records as well as the tile and the server.
    const QList<ItemCardRecord> cached = recordsOf<ItemCardRecord>(model().armoryObj());
    EXPECT_EQ(std::ranges::find(cached, "82", &ItemCardRecord::id)->rank, "2");
    EXPECT_TRUE(model().updateArmory());
    // After ranking up the panel shows the forge rows again.
    EXPECT_TRUE(view.abl.dmg.visible);

    tap("Close");
    view.abl.dispatchEvent(CustomEvent::UPDATE_CARD, {card("82", {{"rank", "9"}})});
    EXPECT_EQ(tile.cardRank, "Rank 2") << "a closed panel is not heard";
    tap("Wooden Gladius");
    EXPECT_EQ(view.abl.card.cardRank, "Rank 2") << "a second look reads the new collection";
}

TEST_F(Armory, FiltersAddUp)
{
    startAs(3);
    ModelStage::set(&Model::currentHeadEQ, "Cap:2:armor:1:1:1:cap.png");
    // A named filter tapped twice is off again, and the first one tapped replaces All. Filters are
    // joined by "or": Hardened and Armor give 2, 80 and 81. For Swift, All, Hardened, the middle
    // tap drops Swift and the last drops All, leaving 81. Captions keep a fixed order whatever the
    // taps.
    const struct
    {
        QStringList taps;
        const char *caption;
        const char *ids;
    } cases[] = {
        {{}, "All", "2 80 81 90 91"},
        {{"All"}, "", ""},
        {{"Armor"}, "Armor", "2 80"},
        {{"Armor", "Armor"}, "", ""},
        {{"Weapon"}, "Weapons", "81 90 91"},
        {{"Armor", "Weapon", "Hardened"}, "All", "2 80 81 90 91"},
        {{"Hardened", "Armor"}, "Armor, Hardened", "2 80 81"},
        {{"Marksman", "Overpower"}, "Overpower, Marksman", "90 91"},
        {{"Equipped", "Swift"}, "Swift, Equipped", "2 80"},
        {{"Swift", "All", "Hardened"}, "Hardened", "81"},
    };
    for (const auto &each : cases) {
        // Opening anew restarts each case with All on. Every card carries the section "weapon",
        // yet 2 and 80 count as armour, so that field does not decide. The cards go in unsorted
        // and come out by ascending id; 153, "x" and the lowest int are never shown.
        auto &view =
            openWith({card("91", {{"spec", "marksman"}}), card("90", {{"spec", "overpower"}}),
                      card("81", {{"spec", "hardened"}}), card("80", {{"spec", "swift"}}),
                      card("2"), card("153"), card("x"), card("-2147483648")});
        for (const QString &flag : each.taps)
            view.applyFilter("show" + flag);
        EXPECT_EQ(view.filterLbl, each.caption);
        EXPECT_EQ(shownIds(), each.ids) << each.caption;
        EXPECT_EQ(view.grid.isEmpty, !*each.ids) << each.caption;
    }
}

TEST_F(Armory, AFilterLeavesTheGridWhereItWasScrolled)
{
    startAs(3, [](server::Gladiator &gladiator) {
        for (int id = 1; id <= 152; ++id)
            gladiator.cards[id] = {};
    });
    auto &view = open<ArmoryCardView>();
    finger().scroll(1000);
    const QStringList before = finger().texts().filter("Copper");
    // Without this, two empty lists would compare equal and the test would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    view.applyFilter("showArmor");
    settle();
    EXPECT_EQ(finger().texts().filter("Copper"), before);
}

TEST_F(Armory, AButtonIsOffOnlyWhileSomethingIsShort)
{
    startAs(3, [](server::Gladiator &gladiator) {
        gladiator.coins = 100;
        gladiator.materials = {{"wood", 2}};
    });
    // With 100 coins and 2 wood, exact amounts still pass while 101 coins or 3 wood fail. The
    // fields' suffixes keep the needs apart: wood_pre of 3 leaves the damage button on, and
    // cost_rank affects the rank button alone.
    const struct
    {
        Fields fields;
        bool canForge;
        bool canRankUp;
    } cases[] = {
        {{}, true, true},
        {{{"cost_dmg", "100"}, {"wood_dmg", "2"}, {"cost_rank", "100"}}, true, true},
        {{{"cost_dmg", "101"}, {"dups", "10/3"}}, false, true},
        {{{"wood_dmg", "3"}, {"dups", "2/3"}}, false, false},
        {{{"wood_pre", "3"}, {"cost_rank", "101"}}, true, false},
    };
    for (const auto &each : cases) {
        const ArmoryBuyLayout &panel = forgeOn(each.fields);
        // The pointer difference is the case's index, which works because each is a reference into
        // the array.
        EXPECT_EQ(panel.dmg.bttn.enabled, each.canForge) << &each - cases;
        EXPECT_EQ(panel.rank.bttn.enabled, each.canRankUp) << &each - cases;
    }
    const ArmoryBuyLayout &panel = forgeOn({{"cost_dmg", "101"}, {"cost_rank", "100"}});
    EXPECT_EQ(panel.dmg.costColor, Theme::red);
    EXPECT_EQ(panel.rank.costColor, Theme::cream);

    const auto chips =
        forgeOn({{"iron_dmg", "1"}, {"wood_dmg", "2"}}).dmg.needs.rowsOf<MaterialLayout>();
    ASSERT_EQ(chips.size(), 2);
    // No iron is owned, so needing 1 is red; needing 2 wood with 2 in hand is green. Two materials
    // still fit, and a third makes the row crowded.
    EXPECT_EQ(chips[0]->_fontColor, Theme::red);
    EXPECT_EQ(chips[1]->_fontColor, Theme::green);
    EXPECT_FALSE(forgeOn({{"iron_dmg", "1"}, {"wood_dmg", "2"}}).dmg.crowded);
    EXPECT_TRUE(forgeOn({{"iron_dmg", "1"}, {"wood_dmg", "2"}, {"rope_dmg", "1"}}).dmg.crowded);
}

TEST_F(Armory, TheRankRowCountsTheDuplicatesAgainstTheRankUp)
{
    startAs(3);
    // The needed figure comes from cardsNeeded, not from the second half of dups: "1200/5" with
    // 1000 reads 1,200 of 1,000. Reaching the number exactly already counts as enough.
    const struct
    {
        const char *dups, *needed;
        const char *text;
        QColor colour;
    } cases[] = {
        {"2/3", "3", "Duplicates: 2 of 3", Theme::red},
        {"3/3", "3", "Duplicates: 3 of 3", Theme::softGreen},
        {"1200/5", "1000", "Duplicates: 1,200 of 1,000", Theme::softGreen},
    };
    for (const auto &each : cases) {
        // Forges at 10/10 bring up the rank row in place of the stat rows.
        const ArmoryBuyLayout &panel =
            forgeOn({{"forges", "10/10"}, {"dups", each.dups}, {"cardsNeeded", each.needed}});
        EXPECT_TRUE(panel.upgRank);
        EXPECT_EQ(panel.duplicatesText, each.text);
        EXPECT_EQ(panel.duplicatesColor, each.colour) << each.dups;
    }
}

TEST_F(Armory, AForgeRenewsPricesButEnablesNothing)
{
    startAs(3, [](server::Gladiator &gladiator) { gladiator.coins = 100; });
    // Precision starts at 500 against a purse of 100, so its button is off before the forge.
    ArmoryBuyLayout &panel = forgeOn({{"cost_pre", "500"}, {"dmgUpg", "3"}});
    const CallResult item = card("90", {{"stat", "dmg"},
                                        {"forges", "10/10"},
                                        {"dmgUpg", "9"},
                                        {"cost_pre", "5"},
                                        {"cost_par", "500"},
                                        {"rope_dmg", "1"},
                                        {"rope_par", "1"}});
    net.replyOnce("forgeItem", {{"ITEM", item.value()}});
    panel.dmg.bttn.tap();
    settle();

    EXPECT_THAT(net.sent("forgeItem"), ElementsAre(ElementsAre(player, "90", "dmg", testing::_)));
    EXPECT_TRUE(panel.upgRank);
    EXPECT_FALSE(panel.dmg.visible);
    // The gain stays at the 3 the panel opened with, although the reply says 9.
    EXPECT_EQ(panel.dmg.gain, "+3");
    EXPECT_EQ(panel.pre.cost, 5);
    // Precision now costs 5 but stays off, while parry at 500 is switched off: a reply can disable
    // a button, not enable one.
    EXPECT_FALSE(panel.pre.bttn.enabled);
    EXPECT_FALSE(panel.par.bttn.enabled);
    // Materials are renewed for the forged stat alone, so rope_par in the reply adds nothing to
    // parry.
    EXPECT_EQ(panel.dmg.needs.count(), 1);
    EXPECT_EQ(panel.par.needs.count(), 0);

    // Viewing the card again works the buttons out afresh, and parry is back on.
    screen<ArmoryCardView>().viewCard("90");
    EXPECT_TRUE(panel.par.bttn.enabled);
}

TEST_F(Armory, ARefusedForgeAlertsAndLeavesThePanel)
{
    startAs(3);
    // Card 90 exists in the client's cache but was not given to the stored gladiator, so the
    // server refuses the forge.
    ArmoryBuyLayout &panel = forgeOn({});
    panel.dmg.bttn.tap();
    settle();
    EXPECT_EQ(alertTitle(), "Forging has failed...");
    EXPECT_TRUE(shows("You do not own that card."));
    EXPECT_EQ(panel.forgeLbl, "2/10");
}

} // namespace
