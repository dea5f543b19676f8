/*
 * Follows a token purchase from the shelf through the phone's store to the server's credit, with
 * fake billing for both platforms. The tests press a pack, emit the store's signals by hand and
 * then count the reports sent to the server. The central rule is that each approved purchase is
 * credited once, even if the screen that began it is gone or the reply is lost. Tests that hold
 * for both stores share one parameterised fixture.
 */
#include "com/views/hud/LoadingLayout.h"
#include "com/views/store/PrayView.h"
#include "support/GameTest.h"

#include <QPointer>

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The balance of a newly started account, from which the credits are counted.
constexpr int tokensAtFirst = 20;
// The same pack of 75 under each store's own product name.
const QString iosPack = "com.vornacite.zeva.TOKENS75";
const QString androidPack = "zeva_tokens_75";

struct Packs : GameTest
{
    // The phone is installed before the start, and billing reports ready before the screen opens,
    // because the shelf asks for item details on opening.
    void enter(FakePhone::Kind kind)
    {
        phone.install(kind);
        startAs(3);
        emit world.androidBilling->serviceReady();
        open<PrayView>();
    }
    // Looks up the shelf of the current screen, so it follows a screen that has been replaced.
    TokenShelf &shelf() const { return screen<PrayView>().tokensTable; }
    QList<QStringList> reports() const { return net.sent("buyTokens_2"); }
    bool isWaiting() const { return overlay<LoadingLayout>().visible; }
    QString pauseFlag() const { return store.values["purchasepause"]; }
};

TEST_F(Packs, AreDisabledWithoutAStore)
{
    // No phone is installed here, so there is no store to sell through.
    startAs(3);
    EXPECT_FALSE(open<PrayView>().tokensTable.enabled);
    EXPECT_EQ(logged("NO WORKY"), 2);
}

TEST_F(Packs, AreNamedByTheirTokensInFullAndCaptionedInFigures)
{
    enter(FakePhone::Android);
    const auto packs = shelf().packs.rowsOf<TokenPackLayout>();
    ASSERT_FALSE(packs.isEmpty());
    EXPECT_EQ(packs.last()->packName, "2500 tokens");
    EXPECT_EQ(packs.last()->caption, "2,500 Tokens");
}

TEST_F(Packs, OnAndroidNeedBillingToHaveStartedAndToKnowSome)
{
    phone.install(FakePhone::Android);
    startAs(3);
    EXPECT_FALSE(open<PrayView>().tokensTable.enabled);
    // Billing has not started, so the shelf must not ask it for anything. Opening the screen again
    // once it is ready makes the request.
    EXPECT_EQ(phone.count("billing.loadItemDetails"), 0);

    emit world.androidBilling->serviceReady();
    open<PrayView>();
    EXPECT_EQ(phone.count("billing.loadItemDetails zeva_tokens_10 zeva_tokens_75"), 1);
    // A failed query leaves the shelf enabled, whereas an answer that lists no items disables it.
    // One known item is enough to enable it again, with the store's own price shown.
    emit world.androidBilling->itemDetailsFailed("network", "down");
    EXPECT_TRUE(shelf().enabled);
    emit world.androidBilling->itemDetailsLoaded({});
    EXPECT_FALSE(shelf().enabled);
    emit world.androidBilling->itemDetailsLoaded({{androidPack, "$4.99"}});
    EXPECT_TRUE(shelf().enabled);
    EXPECT_TRUE(shows("$4.99"));
}

TEST_F(Packs, TheShelfLogsWhatIsOwnedOnlyWhenItIsTold)
{
    enter(FakePhone::Android);
    // The signal alone logs nothing; the handlers have to be called, as below.
    emit world.androidBilling->inventoryLoaded({});
    EXPECT_EQ(logged("ANDROID ITEMS FOUND"), 0);

    TokenShelf::onInventoryLoaded({{.productId = androidPack}});
    TokenShelf::onInventoryFailed("7", "down");
    EXPECT_EQ(logged("ANDROID ITEMS FOUND"), 1);
    EXPECT_EQ(logged("ANDROID ITEM: " + androidPack), 1);
    EXPECT_EQ(logged("ANDROID ITEMS FAILED: down"), 1);
}

TEST_F(Packs, OnIosTheSmallestIsSoldWithoutItsDetailsAndPurchasesMayBeSwitchedOff)
{
    phone.iosPurchasesAvailable = false;
    enter(FakePhone::Ios);
    // The automatic purchase is set while purchases are off. It must wait without touching the
    // store, then run at the next opening that allows it and clear itself.
    model().setAutoBuy(true);
    open<PrayView>();
    EXPECT_EQ(phone.count("iosStore."), 0);

    phone.iosPurchasesAvailable = true;
    open<PrayView>();
    // Details are asked for the larger pack alone, yet the smallest can be bought.
    EXPECT_EQ(phone.count("iosStore.loadProducts " + iosPack), 1);
    EXPECT_EQ(phone.count("iosStore.purchase com.vornacite.zeva.TOKENS10"), 1);
    EXPECT_FALSE(model().autoBuy);

    emit world.iosStore->productsFailed();
    EXPECT_FALSE(shelf().enabled);
}

TEST_F(Packs, ADeferredPurchaseIsReportedOnceWhenItIsApproved)
{
    phone.iosReceipt = "";
    enter(FakePhone::Ios);
    shelf().buyTokens("300");
    // A deferred purchase ends the waiting and the pause flag without a report, since approval may
    // come much later.
    emit world.iosStore->purchaseDeferred();
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(pauseFlag(), "0");
    EXPECT_THAT(reports(), IsEmpty());

    // Another purchase is begun and cancelled from a new screen, and that screen is then left. The
    // late approval must still give one report, with the empty receipt passed on as it is.
    open<PrayView>().tokensTable.buyTokens("50");
    emit world.iosStore->purchaseCancelled();
    open("HomeView");
    emit world.iosStore->purchaseSucceeded(iosPack);
    settle();
    EXPECT_THAT(reports(), ElementsAre(ElementsAre(player, iosPack, "", _)));
}

struct EitherStore : Packs, testing::WithParamInterface<FakePhone::Kind>
{
    // Opens the shelf for the store under test before each body runs.
    EitherStore() { enter(GetParam()); }

    static bool isIos() { return GetParam() == FakePhone::Ios; }
    static QString operation() { return isIos() ? "iosStore.purchase" : "billing.purchase"; }
    static QString product() { return isIos() ? iosPack : androidPack; }
    // Sends the approval in the store's own form: a product alone on iOS, a product with its order
    // on Android. The product is the pack of 75 whichever one was asked for.
    void succeed()
    {
        if (isIos())
            emit world.iosStore->purchaseSucceeded(iosPack);
        else
            emit world.androidBilling->purchaseSucceeded({androidPack, "order"});
        settle();
    }
};

TEST_P(EitherStore, SellsAPackAndTheServerCreditsIt)
{
    // A pause flag left by the theatre must be cleared when a purchase begins.
    store.values["theatrepause"] = "1";
    tap("75 tokens");
    EXPECT_EQ(phone.count(operation() + ' ' + product()), 1);
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(pauseFlag(), "1");
    EXPECT_EQ(store.values["theatrepause"], "0");

    succeed();
    const QString proof = isIos() ? "receipt" : "order";
    EXPECT_THAT(reports(), ElementsAre(ElementsAre(player, product(), proof, _)));
    EXPECT_EQ(model().currentTokens, tokensAtFirst + 75);
    EXPECT_EQ(pauseFlag(), "0");
    EXPECT_FALSE(isWaiting());
    // The client leaves consuming the purchase aside, even after the credit.
    EXPECT_EQ(phone.count("billing.consume"), 0);
    EXPECT_TRUE(screen<PrayView>().offers.bttnReset.enabled) << "the tokens can be spent at once";
}

TEST_P(EitherStore, ReportsNothingForAPurchaseThatEndsBadlyAndTheNextOneOnce)
{
    using Ending = std::function<void()>;
    // iOS can end a purchase by cancelling or by failing, Android by failing with a code and a
    // message.
    const QList<Ending> endings =
        isIos() ? QList<Ending>{[this] { emit world.iosStore->purchaseCancelled(); },
                                [this] { emit world.iosStore->purchaseFailed(); }}
                : QList<Ending>{[this] { emit world.androidBilling->purchaseFailed("1", "No"); }};
    for (const Ending &end : endings) {
        shelf().buyTokens("300");
        end();
        EXPECT_FALSE(isWaiting());
        EXPECT_EQ(pauseFlag(), "0");
    }

    // Here the call to the store fails at once and no signal follows, so the waiting must be ended
    // by the caller.
    phone.failing = {operation()};
    shelf().buyTokens("300");
    EXPECT_EQ(logged("ERROR:it failed"), 1);
    shelf().buyTokens("no such pack");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(pauseFlag(), "0");
    EXPECT_THAT(reports(), IsEmpty());

    phone.failing.clear();
    const QPointer<PrayView> first = &screen<PrayView>();
    open<PrayView>().tokensTable.buyTokens("300");
    // The earlier screen is destroyed when it is replaced. If it or one of the failed attempts
    // still listened, the success below would be reported more than once.
    EXPECT_TRUE(first.isNull());
    succeed();
    EXPECT_THAT(reports(), SizeIs(1));
}

TEST_P(EitherStore, CreditsOnceThoughTheScreenWasReplacedAndTheReplyLost)
{
    const QPointer<PrayView> buyer = &screen<PrayView>();
    shelf().buyTokens("300");
    // Lifts the waiting overlay by hand, so the screen can be replaced while the purchase is still
    // open.
    shell().deactivateLoading();
    ASSERT_NE(&open<PrayView>(), buyer);

    // The server receives the report but its answer does not arrive, so the client's balance stays
    // as it was until the report is sent again.
    net.loseOnce("buyTokens_2");
    succeed();
    EXPECT_EQ(model().currentTokens, tokensAtFirst);
    screen<PrayView>().herald.usePromo();
    pass(30s);

    ASSERT_THAT(reports(), SizeIs(2));
    // The two reports are identical and add 75 once, so the server must recognise the repeat.
    EXPECT_EQ(reports()[0], reports()[1]);
    EXPECT_EQ(stored().tokens, tokensAtFirst + 75);
    EXPECT_EQ(model().currentTokens, tokensAtFirst + 75);
    // The screen that began the purchase must be gone once its report has been answered.
    EXPECT_TRUE(buyer.isNull());
}

// Runs the shared tests once per store and names each run after it.
INSTANTIATE_TEST_SUITE_P(Packs, EitherStore, testing::Values(FakePhone::Android, FakePhone::Ios),
                         [](const auto &test) {
                             return test.param == FakePhone::Ios ? "Ios" : "Android";
                         });

} // namespace
