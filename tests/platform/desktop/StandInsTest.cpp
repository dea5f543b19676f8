/*
 * Plays through the practice versions of the phone services: stores, adverts, sharing, rating and
 * the player's identity. Requests open a sheet over the game, the test answers it with tap or
 * sheet.choose, and the outcome is read from signals or from the stored gladiator. Purchases and
 * the player's id have to outlive the object that made them, which is shown by using a second
 * object as another run.
 */
#include "com/views/ads/OfferNetworkAdapter.h"
#include "platform/desktop/PracticeSocial.h"
#include "platform/desktop/PracticeStores.h"
#include "shell/ZEVA.h"
#include "support/DesktopTest.h"

#include <QSignalSpy>

namespace {

using StandIns = DesktopTest;

// This pack is worth 10 tokens, which the sum of 95 further down relies on.
const QString smallPack = "zeva_tokens_10";

TEST_F(StandIns, AnAndroidPackIsPricedAndSoldOnlyOnBuy)
{
    startOn("android", 3);
    AndroidBilling &billing = *world.androidBilling;
    QSignalSpy details(&billing, &AndroidBilling::itemDetailsLoaded);
    QSignalSpy sold(&billing, &AndroidBilling::purchaseSucceeded);
    QSignalSpy failed(&billing, &AndroidBilling::purchaseFailed);

    billing.loadItemDetails({"zeva_tokens_75", "zeva_sandals"});
    billing.purchase("zeva_sandals");
    // The answers come with the next pass, even one of 0 s, so a caller can finish its request
    // first.
    EXPECT_EQ(details.size() + failed.size(), 0) << "answered inside the request";
    pass(0s);
    // QList::value gives an empty default when no signal came, so a missing answer fails the next
    // check instead of reading out of range.
    const auto products = details.value(0).value(0).value<QList<Product>>();
    // The unknown product is left out of the details, and buying it counts as the first failure.
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0].price, "$4.99");
    EXPECT_EQ(failed.size(), 1);

    billing.purchase(smallPack);
    EXPECT_TRUE(shows("no money is charged"));
    // The two targets are the buttons of the sheet.
    EXPECT_EQ(finger().targets().size(), 2) << "the game takes taps under the sheet";
    tap("Cancel");
    billing.purchase(smallPack);
    store.broken = true;
    tap("Buy");
    store.broken = false;
    // One failure for the unknown product, one for Cancel and one for Buy while the store was
    // broken.
    EXPECT_EQ(failed.size(), 3);
    EXPECT_EQ(sold.size(), 0);

    billing.purchase(smallPack);
    tap("Buy");
    EXPECT_EQ(sold.value(0).value(0).value<Purchase>().productId, smallPack);
    EXPECT_FALSE(shows("PRACTICE"));
}

TEST_F(StandIns, PacksOfAnEarlierRunAreEachCreditedOnceAndConsumed)
{
    PracticeSheet sheet;
    PracticeBilling earlierRun(sheet);
    for (const QString &pack : {smallPack, QString("zeva_tokens_75"), smallPack}) {
        earlierRun.purchase(pack);
        // Choice 0 is the button that buys, and each sheet is answered before the next purchase.
        sheet.choose(0);
    }

    startOn("android", 3, [](server::Gladiator &gladiator) { gladiator.tokens = 0; });
    pass(1s);
    // 10 + 75 + 10 = 95. Crediting the repeated pack once would give 85.
    EXPECT_EQ(stored().tokens, 95);
    EXPECT_EQ(model().myPurchases().value().size(), 0);

    QSignalSpy refused(world.androidBilling.get(), &AndroidBilling::consumeFailed);
    world.androidBilling->consume(smallPack);
    pass(0s);
    // Nothing of this pack is left to consume, since the start has used up both.
    EXPECT_EQ(refused.size(), 1);
}

TEST_F(StandIns, TheIosStoreGivesAFreshReceiptForEachSale)
{
    startOn("ios", 3);
    EXPECT_EQ(*model().deviceType, "Apple");
    EXPECT_FALSE(world.androidBilling->isSupported());
    IosStore &shop = *world.iosStore;
    QSignalSpy sold(&shop, &IosStore::purchaseSucceeded);
    QSignalSpy cancelled(&shop, &IosStore::purchaseCancelled);

    QSet<QString> receipts;
    for (const char *answer : {"Cancel", "Buy", "Buy"}) {
        // The receipt is also read after Cancel, so the three distinct ones are the one from
        // before the sales and a new one for each Buy.
        shop.purchase("com.vornacite.zeva.TOKENS2500", 1);
        EXPECT_TRUE(shows("2500 Tokens for $99.99"));
        tap(answer);
        receipts.insert(shop.appReceipt());
    }
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(sold.size(), 2);
    EXPECT_EQ(receipts.size(), 3);
}

TEST_F(StandIns, ANewIosPlayerIsWelcomedAndKeepsAnIdentity)
{
    standIn("ios");
    start();
    pass(0s);
    EXPECT_EQ(screenName(), "WelcomeView");
    EXPECT_TRUE(model().myPlayerID->startsWith("G:"));

    PracticeSheet sheet;
    // An object of its own, with its own sheet, stands for the next run and must come up with the
    // same id.
    PracticeGameCenter nextRun(sheet);
    nextRun.authenticate();
    pass(0s);
    EXPECT_EQ(nextRun.localPlayerId(), *model().myPlayerID);
}

TEST_F(StandIns, AnAdvertPlaysOutBeforeItEarnsEndurance)
{
    startOn("android", 3, [](server::Gladiator &gladiator) { gladiator.endurance.value = 0; });
    app().showCustomize("endurance");
    tap("WATCH");
    EXPECT_TRUE(shows("Close in 3"));
    // While the advert counts down, there is nothing to tap at all.
    EXPECT_THAT(finger().targets(), testing::IsEmpty());
    pass(3s);
    // Playing to the end is not enough: the endurance arrives with Close.
    EXPECT_EQ(stored().endurance.value, 0);
    tap("Close");
    EXPECT_GT(stored().endurance.value, 0);
}

TEST_F(StandIns, OnlyTheVideoCompletesAndTheWallHandsTheScreenBack)
{
    startOn("android", 3);
    OfferNetworkAdapter adapter(nullptr);
    QSignalSpy completed(world.offerNetwork.get(), &OfferNetwork::videoCompleted);

    adapter.showWall();
    pass(10s);
    EXPECT_TRUE(shows("Offer wall"));
    tap("Close");
    // Finding a button of the home screen shows that the game takes taps again.
    EXPECT_TRUE(finger().find("Help and settings"));

    adapter.showTheatre();
    pass(4s);
    // This also covers the wall above, whose 10 s and Close must not count as a video.
    EXPECT_EQ(completed.size(), 0);
    pass(10s);
    EXPECT_EQ(completed.size(), 1);
    tap("Close");
    EXPECT_TRUE(finger().find("Help and settings"));
}

TEST_F(StandIns, SheetsWaitTheirTurnAndOutliveWhoeverAsked)
{
    startOn("android", 3);
    QSignalSpy finished(world.sharing.get(), &SocialSharing::shareFinished);
    QSignalSpy cancelled(world.sharing.get(), &SocialSharing::shareCancelled);

    auto wall = world.offerNetwork->makePlacement("Token Wall");
    wall->showContent();
    pass(0s);
    // The placement is destroyed while its sheet is open, and the sheet must still close properly
    // and let the next one in.
    wall.reset();
    world.sharing->showFacebookShare({.title = "First"});
    world.sharing->showTextMessage("Second", "https://example.org");
    world.sharing->showFacebookShare({.title = "Third"});

    tap("Close");
    tap("Post");
    EXPECT_TRUE(shows("https://example.org"));
    tap("Send");
    EXPECT_EQ(cancelled.size(), 0);
    tap("Cancel");
    // Two sheets were sent and one was cancelled, yet shareFinished comes only once.
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(cancelled.size(), 1);
}

TEST_F(StandIns, TheRatingPromptAsksAtTheThirdLaunchAndAgainOnlyIfPutOff)
{
    // Asking has an effect: each call is itself a launch and counts as one.
    const auto asksAtNextLaunch = [this] {
        emit world.runtime->invoked();
        return shows("Bathe the sands in blood!");
    };
    startOn("android", 3);
    // The start was the first launch and this is the second.
    EXPECT_FALSE(asksAtNextLaunch());
    ASSERT_TRUE(asksAtNextLaunch());
    tap("Ask later, I'm weak right now...");

    // A prompt put off stays away for 23 h and is back after 25 h, whereas the final refusal below
    // holds even after 1000 h.
    clock.start += 23h;
    EXPECT_FALSE(asksAtNextLaunch());
    clock.start += 2h;
    ASSERT_TRUE(asksAtNextLaunch());
    tap("I am dead, leave me alone...");

    clock.start += 1000h;
    EXPECT_FALSE(asksAtNextLaunch());
}

} // namespace
