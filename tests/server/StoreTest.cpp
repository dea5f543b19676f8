/*
 * Checks what is bought, found, exchanged and redeemed, above all that nothing is credited twice
 * or without payment. The satchel tests work in two steps: forgeChestRewards makes an offer and
 * forgeRewardsUpdate reports what the player took from it. openSatchels turns the first reply into
 * the entries that the second call expects, so tests can alter the list and see it refused.
 */
#include "ServerTest.h"

namespace server {
namespace {

class Store : public ServerTest
{
protected:
    Amount copiesOwned() const
    {
        Amount copies = 0;
        // An entry stands for one copy, and duplicates are counted on top of it.
        for (const OwnedCard &card : me().cards)
            copies += 1 + card.duplicates;
        return copies;
    }

    /// What the game would report for each of eight fresh satchels.
    QStringList openSatchels(const char *occasion = "theatre")
    {
        const Answer rewards = act("forgeChestRewards", {"Marcus", 8.0, occasion})["REWARDS"];
        QStringList entries;
        for (int number = 1; number <= 8; ++number) {
            // The value of the first pair is the kind, that of the second the amount. Coins of 40
            // become "coin,40", while a map piece "red_3" carries its number in the kind and
            // becomes "red,3".
            const QStringList pairs = rewards.text("CHEST_" + QString::number(number)).split(u',');
            QString kind = pairs.value(0).section(u':', 1);
            entries.append(kind.contains(u'_') ? kind.replace(u'_', u',')
                                               : kind + u',' + pairs.value(1).section(u':', 1));
        }
        return entries;
    }

    QString take(const QStringList &entries)
    {
        return act("forgeRewardsUpdate", {"Marcus", textList(entries)}).outcome();
    }
};

TEST_F(Store, EachPackIsCreditedOnceHoweverItIsReported)
{
    // The rows build on one another. Repeating order.1 pays nothing, but order.2 pays for the same
    // product again. With postIdNotSet, a pack of 75 that was already credited pays nothing, while
    // the pack of 10, not seen before, is paid. The two equal TOKENS400 rows both count, and an
    // unknown product gives 0.
    const std::tuple<const char *, const char *, Amount> reports[] = {
        {"zeva_tokens_75", "order.1", 75},         {"zeva_tokens_75", "order.1", 0},
        {"zeva_tokens_10", "postIdNotSet", 10}, // Its first report never arrived.
        {"zeva_tokens_75", "postIdNotSet", 0},     {"zeva_tokens_75", "order.2", 75},
        {"com.vornacite.zeva.TOKENS400", "", 400}, {"com.vornacite.zeva.TOKENS400", "", 400},
        {"zeva_tokens_99999", "order.3", 0}};
    for (const auto &[product, proof, credit] : reports) {
        const Amount before = me().tokens;
        act("buyTokens_2", {"Marcus", product, proof});
        EXPECT_EQ(me().tokens - before, credit) << product << ' ' << proof;
    }
}

TEST_F(Store, ChestsAreOpenedFinestFirstThenBought)
{
    arrange([](Gladiator &g) {
        g.chests = {{Rarity::Common, 30}, {Rarity::Epic, 1}};
        g.tokens = 50;
    });
    const Answer one = act("forgeBuyOffer2", {"Marcus", "chest"});
    EXPECT_EQ(one.text("OFFER"), "chest");
    // One epic among 31 chests comes out first, so the choice is by rarity and not by chance.
    EXPECT_EQ(one.text("ITEM/rarity"), "epic");
    EXPECT_TRUE(one["ITEMS"].rowWith("id", one.text("ITEM/id")).has(""));

    const Amount before = copiesOwned();
    const Answer all = act("forgeBuyOffer2", {"Marcus", "allchests"});
    // The reported finds must match the copies really added, duplicates included.
    EXPECT_EQ(all.number("COMM FOUND") + all.number("UNCO FOUND") + all.number("RARE FOUND")
                  + all.number("EPIC FOUND"),
              copiesOwned() - before);
    EXPECT_EQ(all.text("GLADIATOR/upd_chests"), "0");
    // The chests in stock were free; the 50 tokens go only when the next one has to be bought.
    EXPECT_EQ(me().tokens, 50);

    EXPECT_EQ(act("forgeBuyOffer2", {"Marcus", "chest"}).text("GLADIATOR/upd_tokens"), "0");
    EXPECT_EQ(act("forgeBuyOffer2", {"Marcus", "chest"}).outcome(), "ERROR_RESULT");
}

TEST_F(Store, AFindIsExchangedOnceAndSoldOnce)
{
    arrange([](Gladiator &g) { g.chests = {{Rarity::Epic, 1}}; });
    const Amount before = copiesOwned();
    const QString found = act("forgeBuyOffer2", {"Marcus", "chest"}).text("ITEM/id");
    const QString other = act("exchangeItem", {"Marcus", found}).text("ITEM/id");
    EXPECT_NE(other, found);
    // The item received in exchange cannot be exchanged again, although it can be sold.
    EXPECT_EQ(act("exchangeItem", {"Marcus", other}).outcome(), "ERROR_RESULT");
    EXPECT_EQ(act("sellBack", {"Marcus", other}).number("GLADIATOR/upd_coins"), 100 + 2500);
    EXPECT_EQ(act("sellBack", {"Marcus", other}).outcome(), "ERROR_RESULT");
    // The chest added one copy, the exchange replaced it and the sale removed it.
    EXPECT_EQ(copiesOwned(), before);
}

TEST_F(Store, BundlesAndRefillsDeliverWhatTheyCharge)
{
    arrange([](Gladiator &g) {
        g.tokens = 35;
        // Emptied so that the stock afterwards is exactly what the bundle delivered.
        g.materials.clear();
        g.willpower.value = 1;
    });
    const Answer bundle = act("forgeBuyOffer2", {"Marcus", "bundle"})["MAT"];
    EXPECT_EQ(me().materials.size(), 13);
    for (const auto &[material, amount] : me().materials.asKeyValueRange())
        EXPECT_EQ(bundle.number(material), amount);
    EXPECT_EQ(act("forgeBuyOffer2", {"Marcus", "refill_endurance"}).text("GLADIATOR/upd_tokens"),
              "10");
    // The 35 tokens just cover all three purchases: 10 are left before this one and none after it.
    EXPECT_EQ(act("forgeBuyOffer2", {"Marcus", "refill_willpower"}).text("GLADIATOR/upd_tokens"),
              "0");
    EXPECT_EQ(me().willpower.value, 20);
}

TEST_F(Store, SatchelsPayOnlyWhatWasOfferedAndPaidFor)
{
    arrange([](Gladiator &g) { g.satchelsOwed = 1; });
    const QStringList offered = openSatchels("");
    EXPECT_EQ(openSatchels("tasks"), offered) << "an offer not taken comes again, paid for once";
    // A negative amount is a payment: 3 tokens for a further satchel.
    const QStringList purchases(3, "token,-3");
    // In turn: all eight without paying, all eight with one payment, an amount not on offer, a
    // wrong payment, one satchel claimed four times, and payments that take nothing.
    for (const QStringList &forged :
         {offered, offered + purchases.first(1), QStringList{"token,999"}, QStringList{"token,-1"},
          QStringList(4, offered[0]), purchases + purchases})
        EXPECT_EQ(take(forged), "ERROR_RESULT") << qPrintable(forged.join(u' '));

    // Worked out from a copy taken before the reward is accepted. The three payments of 3 tokens
    // come off first, then each entry is added where it belongs.
    Gladiator expected = me();
    expected.tokens -= 9;
    for (const QString &entry : offered) {
        const QString kind = entry.section(u',', 0, 0);
        if (mapColours.contains(kind))
            expected.fragments.append(QString(entry).replace(u',', u'_'));
        else if (kind == "coin")
            expected.coins += entry.section(u',', 1).toInt();
        else
            (kind == "token" ? expected.tokens : expected.materials[kind]) +=
                entry.section(u',', 1).toInt();
    }
    // The same offer is still open after six refusals, so a bad report does not use it up.
    EXPECT_EQ(take(offered + purchases), "OK");
    EXPECT_EQ(std::tie(me().coins, me().tokens, me().materials, me().fragments),
              std::tie(expected.coins, expected.tokens, expected.materials, expected.fragments));
    // Once accepted the offer is gone, and the single satchel owed has been spent as well.
    EXPECT_EQ(take(offered.first(1)), "ERROR_RESULT");
    EXPECT_EQ(act("forgeChestRewards", {"Marcus", 8.0, "tasks"}).outcome(), "ERROR_RESULT");

    const QStringList show = openSatchels();
    const Amount shows = me().account.theatreShows;
    EXPECT_EQ(openSatchels(), show);
    // Asking again before taking anything shows the same offer and does not count as another show.
    EXPECT_EQ(me().account.theatreShows, shows);
}

TEST_F(Store, TheTheatreHasFiveShowsADayAndNoMapPieceComesTwice)
{
    for (int days = 0; days < 12; ++days) {
        for (int show = 0; show < 5; ++show)
            EXPECT_EQ(take(openSatchels().first(4)), "OK");
        // The sixth show of the day is refused; a day later there are five again.
        EXPECT_EQ(act("forgeChestRewards", {"Marcus", 8.0, "theatre"}).outcome(), "ERROR_RESULT");
        now += day;
    }
    QStringList pieces = me().fragments;
    // Enough pieces in 60 shows for the check on duplicates to mean something.
    EXPECT_GT(pieces.size(), 10);
    EXPECT_EQ(pieces.removeDuplicates(), 0);
    EXPECT_EQ(load().text("GLADIATOR/upd_fragments").count(":1"), pieces.size());
}

TEST_F(Store, AConscriptionSpendsItsMap)
{
    const auto conscript = [&](const QString &colour, int pieces, Amount coins) {
        // Sets coins and map afresh for each attempt, so the attempts do not affect each other.
        arrange([&](Gladiator &g) {
            g.coins = coins;
            g.fragments.clear();
            for (int piece = 1; piece <= pieces; ++piece)
                g.fragments.append(mapPiece(colour, piece));
        });
        return act("conscript", {"Marcus", colour});
    };
    EXPECT_EQ(conscript("red", 0, 9999).outcome(), "NOMAPS");
    // One piece costs 10,000, so 9999 is one coin short; five pieces cost no more than 2000. The
    // refusal must leave the piece in place.
    EXPECT_EQ(conscript("red", 1, 9999).outcome(), "POOR");
    EXPECT_EQ(me().fragments.size(), 1);
    EXPECT_EQ(conscript("red", 5, 2000).text("ITEM/section"), "weapon");
    EXPECT_EQ(conscript("blue", 5, 2000).text("ITEM/section"), "armor");
    const Answer cache = conscript("yellow", 5, 2000);
    EXPECT_EQ(me().tokens, 20 + cache.number("ITEM/amount"));

    int failures = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        failures += conscript("green", 1, 10'000).outcome() == "CHANCEFAILED";
        // Coins and map are spent whether or not the attempt succeeds.
        EXPECT_TRUE(me().coins == 0 && me().fragments.isEmpty());
    }
    // More than 12 of 20 must fail with a single piece. The game has a fixed seed, so the draws
    // are the same on each run.
    EXPECT_GT(failures, 12);
}

TEST_F(Store, PromoCodesHaveEveryOutcome)
{
    game.create("Livia");
    game.create("Crixa");
    // A copy, so the codes stay readable whatever the calls below change in the account.
    const Account livia = game.gladiator("Livia").account;
    // Order matters. The first row shows that spaces and case are ignored and uses up the code for
    // the second. Likewise Livia's code pays 100 and after it Crixa's is refused.
    const std::tuple<QString, const char *, Amount> codes[] = {
        {" arena ", "OK", 25},
        {"ARENA", "PROMOUSED", 0},
        {"SATURNALIA", "FAILED", 0},
        {"Enter Promo", "NOTFOUND", 0},
        {"", "NOTFOUND", 0},
        {me().account.promoCode, "YOURCODE", 0},
        {livia.promoCode, "OK", 100},
        {game.gladiator("Crixa").account.promoCode, "FAILED", 0},
        {livia.transferCode, "REBIRTH", 0}};
    for (const auto &[code, outcome, tokens] : codes) {
        const Amount before = me().tokens;
        EXPECT_EQ(act("usePromo", {"Marcus", code}).outcome(), outcome) << qPrintable(code);
        EXPECT_EQ(me().tokens - before, tokens) << qPrintable(code);
    }
    EXPECT_EQ(act("usePromo", {"Marcus", livia.transferCode}).text("PROMO/iamalive"), "Livia");
}

TEST_F(Store, TheCoffersBankAndExchange)
{
    arrange([](Gladiator &g) { g.coins = 5000; });
    act("changeCoffers", {5000.0, "deposit", "Marcus"});
    act("changeCoffers", {4700.0, "withdraw", "Marcus"});
    // 4700 - 3300 leaves 1400. The fourth token alone then costs 1300, which fits a price that
    // starts at 1000 and rises by 100 with each token.
    EXPECT_EQ(act("changeCoffers", {3.0, "exchange", "Marcus"}).text("GLADIATOR/upd_coins"),
              "1400");
    act("changeCoffers", {1.0, "exchange", "Marcus"});
    // 1400 - 1300 = 100 coins, 5000 - 4700 = 300 in the coffers, and 20 + 3 + 1 = 24 tokens.
    EXPECT_EQ(std::tie(me().coins, me().coffers, me().tokens), std::tuple(100, 300, 24));
}

} // namespace
} // namespace server
