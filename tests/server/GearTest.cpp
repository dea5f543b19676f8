#include "ServerTest.h"

namespace server {
namespace {

using Gear = ServerTest;

TEST_F(Gear, ForgingChargesWhatTheCardShowsUntilItMustRankUp)
{
    arrange([](Gladiator &g) {
        g.coins = 1000;
        g.materials["wood"] = 50;
    });
    Answer card = load()["ITEMS"].rowWith("id", "82");
    for (const QString kind : {"dmg", "pre", "par"}) {
        const Gladiator before = me();
        const QString stat = "stat" + QString::number(me().cards[82].forges + 1);
        const Answer item = act("forgeItem", {"Marcus", "82", kind})["ITEM"];
        EXPECT_EQ(item.text("stat"), kind);
        EXPECT_EQ(item.number(stat), card.number(stat) + card.number(kind + "Upg"));
        EXPECT_EQ(before.coins - me().coins, card.number("cost_" + kind));
        for (const QString material : {"bronze", "leather", "iron", "wood", "cloth", "rope"})
            EXPECT_EQ(before.materials[material] - me().materials[material],
                      card.number(material + "_" + kind));
        card = item;
    }
    EXPECT_EQ(card.text("forges"), "3/3");
    for (const char *kind : {"dmg", "rank"})
        EXPECT_EQ(act("forgeItem", {"Marcus", "82", kind}).text("UPDATED/status"), "FAILED");

    arrange([](Gladiator &g) { g.cards[82].duplicates = 3; });
    const Amount coins = me().coins;
    const Answer ranked = act("forgeItem", {"Marcus", "82", "rank"});
    EXPECT_EQ(coins - me().coins, card.number("cost_rank"));
    EXPECT_EQ(ranked["ITEMS"].rowWith("id", "82").text("dups"), "1/3");
    EXPECT_EQ(ranked.text("ITEM/forges"), "0/3");
    EXPECT_EQ(ranked.text("GLADIATOR/upd_eq_mainhand"),
              "Wooden Gladius:82:weapon:5:3:3:woodGladius_C.png:comm");
}

TEST_F(Gear, AForgeShortOfMaterialsKeepsItsCoin)
{
    arrange([](Gladiator &g) { g.materials["cloth"] = 0; });
    EXPECT_EQ(act("forgeItem", {"Marcus", "1", "pro"}).text("UPDATED/status"), "FAILED");
    EXPECT_EQ(me().coins, 100);
    EXPECT_EQ(me().materials["leather"], 6);
}

TEST_F(Gear, HandsHoldWhatTheyCan)
{
    constexpr int twoHander = 84;
    arrange([&](Gladiator &g) { g.cards[twoHander] = {}; });
    const std::tuple<const char *, const char *, int, int> steps[] = {
        {"54", "offhand", 82, 54},
        {"84", "offhand", twoHander, 0},
        {"83", "offhand", 0, 83},
        {"83", "mainhand", 83, 0},
        {"54", "mainhand", 54, 0}};
    for (const auto &[card, area, main, off] : steps) {
        EXPECT_EQ(ask("forgeEquipItem", {"Marcus", card, area}).text("CALL/name"), "equipItem");
        EXPECT_EQ(std::pair(me().equipped["mainhand"], me().equipped["offhand"]),
                  std::pair(main, off))
            << card;
    }
    EXPECT_EQ(ask("forgeEquipItem", {"Marcus", "1", "chest"}).text("GLADIATOR/upd_eq_chest"),
              "Light Leather Armor:1:armor:1:2:1:lightLeatherArmor_C.png:comm");
}

TEST_F(Gear, TheShopSellsAtItsPriceAndBuysBackForLess)
{
    for (const Answer &row : ask("getEquipment_3", {30.0, ""}).rows()) {
        const QMap<QString, double> fixed{{"unco", 500}, {"rare", 1000}, {"epic", 2500}};
        EXPECT_GT(row.number("cost"), fixed[row.text("rarity")]) << qPrintable(row.text("name"));
    }
    const double price = ask("getEquipment_3", {5.0, ""}).rowWith("id", "82").number("cost");
    EXPECT_EQ(act("buyItem", {"Marcus", "82", price, false}).number("GLADIATOR/upd_coins"),
              100 - price);

    EXPECT_NE(act("sellItem", {"Marcus", "82"}).text("GLADIATOR/upd_eq_mainhand"), "");
    const Answer last = act("sellItem", {"Marcus", "82"});
    EXPECT_EQ(last.text("GLADIATOR/upd_eq_mainhand"), "");
    EXPECT_FALSE(last["MYEQ"].rowWith("id", "82").has(""));
    EXPECT_EQ(me().coins, 100);
    EXPECT_EQ(ask("getEquipment_3", {5.0, "Marcus"}).rows().size(), 5);
}

} // namespace
} // namespace server
