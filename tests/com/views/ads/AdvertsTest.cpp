/*
 * Drives adverts by emitting the signals of faked networks by hand, then checks what each one
 * earns: a pick of satchels after a Theatre show, more picks inside the picker, or endurance in
 * the customize alert. Several of these screens listen to the same interstitial signals, so many
 * tests count `rewards()` to prove that only the screen that asked reacts, and only once. Requests
 * are counted on `phone`, server calls on `net`, and flags are read from `store`.
 */
#include "com/views/ads/TheatreView.h"
#include "com/views/hud/AlertCustomLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/LoadingLayout.h"
#include "com/views/store/RewardsChestLayout.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

namespace {

const QString cancelled = "The Show has Been Cancelled";

// With no endurance left, any later rise must come from the offer under test. Ten tokens pay for
// exactly one refill.
void tire(server::Gladiator &gladiator)
{
    gladiator.endurance.value = 0;
    gladiator.tokens = 10;
    gladiator.satchelsOwed = 1;
}

struct Adverts : GameTest
{
    Adverts()
    {
        // Installed before the game starts. The `EnduranceOffer` tests leave this out and so run
        // on a device without adverts.
        phone.install(FakePhone::Android);
        startAs(3, tire);
    }
    // Emits the failures back to back without settling, and goes on even when no request is left
    // to fail.
    void failToLoad(int times)
    {
        while (times-- > 0)
            emit world.interstitials->failedToReceive();
    }
    // The whole life of an advert that loads and is closed. Settling at the end lets the server's
    // answer arrive before the test goes on.
    void watch()
    {
        emit world.interstitials->received();
        emit world.interstitials->screenPresented();
        emit world.interstitials->screenDismissed();
        settle();
    }
    void pickTwoSatchels(int first = 1)
    {
        tap("Satchel " + QString::number(first));
        tap("Satchel " + QString::number(first + 1));
    }
    // Counts what was asked of the network, so each retry adds one even if nothing was ever shown.
    qsizetype requests() const { return phone.count("interstitials.show"); }
    qsizetype rewards() const { return net.sent("forgeChestRewards").size(); }
    RewardsChestLayout &picker() const { return overlay<RewardsChestLayout>(); }
};

TEST_F(Adverts, AShowEarnsOnePickOfTheSatchelsHoweverOftenTheTheatreWasVisited)
{
    open("TheatreView");
    // The second visit must not leave a second set of listeners behind, which would reward one
    // show twice.
    open("TheatreView");
    tap("WATCH A SHOW");
    emit world.interstitials->received();
    EXPECT_FALSE(overlay<LoadingLayout>().visible || app().listenersActive());
    EXPECT_EQ(store.values["theatrepause"], "1");
    emit world.interstitials->screenDismissed();
    // A repeated dismissal belongs to a show that is already paid, so the count below stays at
    // one.
    emit world.interstitials->screenDismissed();
    EXPECT_TRUE(app().listenersActive());
    ASSERT_EQ(rewards(), 1);
    EXPECT_EQ(net.sent("forgeChestRewards")[0][2], "theatre");

    settle();
    pickTwoSatchels();
    tap("WATCH");
    watch();
    EXPECT_EQ(rewards(), 1) << "the picker's advert is not the Theatre's";
    pickTwoSatchels(3);
    // The picker's one video is spent once its two extra picks are made.
    EXPECT_FALSE(picker().bttnVideo.enabled);
    tap("COLLECT");
    EXPECT_EQ(alertTitle(), "");
    EXPECT_TRUE(shows("Shows left: 4"));
}

TEST_F(Adverts, TheTheatreIsClosedWithoutShowsOrANetwork)
{
    model().setInterstitialInitiated(false);
    EXPECT_FALSE(open<TheatreView>().bttnShow.enabled);
    // Put back to true so that only the lack of shows can disable the button in the next check.
    model().setInterstitialInitiated(true);
    ModelStage::set(&Model::theatreShows, 0);
    EXPECT_FALSE(open<TheatreView>().bttnShow.enabled);
}

TEST_F(Adverts, TheLastShowOfTheDayClosesTheTheatreAndARefusedShowLeavesNoPicker)
{
    // Set on the server's side, so the show watched below uses up the last one.
    arrange([](server::Gladiator &gladiator) { gladiator.account.theatreShows = 1; });
    TheatreView &theatre = open<TheatreView>();
    tap("WATCH A SHOW");
    watch();
    pickTwoSatchels();
    tap("COLLECT");
    EXPECT_FALSE(theatre.bttnShow.enabled);
    EXPECT_TRUE(shows("The actors are resting. Come back later."));

    // The server counts the shows, and may know of fewer than the player was told.
    ModelStage::set(&Model::theatreShows, 1);
    // The model now claims one show while the server has none. The reward request still goes out,
    // making two, but the answer is an alert in place of the picker.
    open<TheatreView>().bttnShow.tap();
    watch();
    EXPECT_EQ(rewards(), 2);
    EXPECT_NE(alertTitle(), "");
    EXPECT_FALSE(picker().visible);
    EXPECT_EQ(store.values["theatrepause"], "0");
}

TEST_F(Adverts, AShowThatEndsAfterThePlayerLeftIsStillRewarded)
{
    open<TheatreView>().bttnShow.tap();
    // Two failures use up both retries and leave the third request open, so the advert arrives
    // after the player has moved to another screen.
    failToLoad(2);
    open("HomeView");
    watch();
    EXPECT_EQ(rewards(), 1);
}

TEST_F(Adverts, AfterTwoRetriesTheOfferNetworkTakesTheShowAndRewardsItOnce)
{
    TheatreView &theatre = open<TheatreView>();
    theatre.bttnShow.tap();
    // The first request and two retries make three. The third failure turns to the offer network,
    // and the fourth must start nothing more.
    failToLoad(4);
    EXPECT_EQ(requests(), 3);
    EXPECT_EQ(phone.count("placement.showContent In Theatre"), 1);
    // Completion and dismissal both report the end of the same video, so together they earn one
    // reward.
    emit world.offerNetwork->videoCompleted();
    emit phone.placements["In Theatre"]->contentDismissed();
    settle();
    EXPECT_EQ(rewards(), 1);

    theatre.bttnShow.tap();
    // With no retries left, a single failure is enough to reach the offer network again.
    failToLoad(1);
    EXPECT_EQ(phone.count("placement.showContent In Theatre"), 2) << "the retries stay spent";
    emit phone.placements["In Theatre"]->contentDismissed();
    EXPECT_EQ(rewards(), 2);
    EXPECT_TRUE(app().listenersActive());
}

TEST_F(Adverts, AThrowingNetworkGivesNoRewardAndLeavesNothingWaiting)
{
    TheatreView &theatre = open<TheatreView>();
    phone.failing = {"interstitials.show"};
    theatre.bttnShow.tap();
    EXPECT_EQ(logged("INTERSTITIAL ERROR: it failed"), 1);
    EXPECT_FALSE(overlay<LoadingLayout>().visible);
    // These signals belong to no running show, since the request threw, and must earn nothing.
    watch();

    // Replaces the earlier list, so interstitials can be requested again and only the fallback
    // throws.
    phone.failing = {"placement.showContent"};
    theatre.bttnShow.tap();
    failToLoad(3);
    EXPECT_EQ(logged("OFFER NETWORK ERROR: it failed"), 1);
    emit phone.placements["In Theatre"]->contentDismissed();
    EXPECT_EQ(rewards(), 0);
}

TEST_F(Adverts, TheSecondNetworkRewardsOnceForBothItsEndings)
{
    open<TheatreView>().callAltInterstitial();
    emit world.altInterstitials->displayed("Default");
    // One advert ends with both `closed` and `dismissed`. The reward must come once, whichever is
    // heard first.
    emit world.altInterstitials->closed("Default");
    emit world.altInterstitials->dismissed("Default");
    EXPECT_EQ(rewards(), 1);
    EXPECT_EQ(logged("on Interstitial closed: Default"), 1);
}

TEST_F(Adverts, ThePickerRetriesTwiceInARunAndCanAskTheOfferNetwork)
{
    open("TaskView");
    shell().showRewards();
    settle();
    pickTwoSatchels();
    // The first run makes three requests, the original and two retries. The second makes only one
    // because the retries are not renewed, which gives the four counted below.
    for (const int failures : {3, 1}) {
        tap("WATCH");
        failToLoad(failures);
        EXPECT_EQ(alertTitle(), cancelled);
        overlay<AlertLayout>().close();
    }
    EXPECT_EQ(requests(), 4);

    // A completion that the picker did not ask for must not change its offer.
    emit world.offerNetwork->videoCompleted();
    EXPECT_TRUE(picker().moreSatchels) << "it has asked for no video";
    picker().callOfferNetwork();
    EXPECT_EQ(phone.count("placement.showContent In Theatre"), 1);
    emit world.offerNetwork->videoCompleted();
    emit phone.placements["In Theatre"]->contentDismissed();
    pickTwoSatchels(3);
    EXPECT_TRUE(picker().moreSatchels) << "one video is two picks";
}

TEST_F(Adverts, AnAdvertRestoresEnduranceAndRewardsNothingElse)
{
    open("TheatreView");
    shell().showCustomize("endurance");
    // Showing the offer twice must not connect it twice; the single "regainEndurance" in the log
    // proves it.
    shell().showCustomize("endurance");
    tap("WATCH");
    failToLoad(3);
    EXPECT_EQ(alertTitle(), cancelled);
    overlay<AlertLayout>().close();

    tap("WATCH");
    watch();
    EXPECT_GT(model().currentEndurance, 0);
    EXPECT_EQ(logged("regainEndurance"), 1);
    EXPECT_FALSE(overlay<AlertCustomLayout>().visible);
    // The Theatre is still open underneath and hears the same signals, yet must not claim this
    // advert as its show.
    EXPECT_EQ(rewards(), 0);
}

using EnduranceOffer = GameTest;

TEST_F(EnduranceOffer, IsGrantedAtOnceOnADeviceWithoutAdverts)
{
    startAs(3, tire);
    shell().showCustomize("endurance");
    // No advert signal is emitted in this test, so the tap itself must grant the endurance.
    tap("WATCH");
    EXPECT_GT(model().currentEndurance, 0);
    EXPECT_FALSE(overlay<AlertCustomLayout>().visible);
}

TEST_F(EnduranceOffer, RefillsForTenTokensAndOtherwiseLeadsToTheTemple)
{
    startAs(3, tire);
    shell().showCustomize("endurance");
    tap("REFILL");
    EXPECT_EQ(model().currentEndurance, *model().currentMaxEndurance);

    // One token short of the price. The second REFILL therefore sends no purchase, and the single
    // request counted below is the one for endurance.
    ModelStage::set(&Model::currentTokens, 9);
    shell().showCustomize("willpower");
    tap("REFILL");
    tap("TEMPLE");
    EXPECT_EQ(net.sent("forgeBuyOffer2").size(), 1);
    EXPECT_EQ(screenName(), "PrayView");
}

} // namespace
