/*
 * Turns what the game asks of the phone into lines in FakePhone::calls, and takes some of the
 * answers from fields that a test can set. install puts the fakes into the global platform(); each
 * holds a reference to the FakePhone, which has to outlive their use. Most requests pass through
 * note, which is also where an operation listed in failing throws. MemoryStore stands apart, with
 * its own values and its own switch for failure.
 */
#include "support/FakePhone.h"

namespace {

// The derived fakes inherit this constructor through `using Fake::Fake`, so each is made from the
// FakePhone alone.
template <class Base>
struct Fake : Base
{
    explicit Fake(FakePhone &owner)
        : phone(owner)
    {
    }
    bool isSupported() const override { return true; }

    FakePhone &phone;
};

struct FakeBilling : Fake<AndroidBilling>
{
    using Fake::Fake;
    void start(const QString &) override { phone.note("billing.start"); }
    void loadInventory() override { phone.note("billing.loadInventory"); }
    void loadItemDetails(const QStringList &ids) override
    {
        phone.note("billing.loadItemDetails", ids);
    }
    void purchase(const QString &id) override { phone.note("billing.purchase", {id}); }
    void consume(const QString &id) override { phone.note("billing.consume", {id}); }
};

struct FakeIosStore : Fake<IosStore>
{
    using Fake::Fake;
    bool isAvailable() const override { return phone.iosPurchasesAvailable; }
    void loadProducts(const QStringList &ids) override { phone.note("iosStore.loadProducts", ids); }
    void purchase(const QString &id, int) override { phone.note("iosStore.purchase", {id}); }
    QString appReceipt() const override { return phone.iosReceipt; }
};

struct FakeInterstitials : Fake<Interstitials>
{
    using Fake::Fake;
    void init(const QString &, const QString &) override { phone.note("interstitials.init"); }
    void useTestDevice() override { phone.note("interstitials.useTestDevice"); }
    void show(const QString &, const QString &) override { phone.note("interstitials.show"); }
};

struct FakeAltInterstitials : Fake<AltInterstitials>
{
    using Fake::Fake;
    // Worked out at each call: install fills iosStore only for Ios, and the answer follows from
    // whether that service is supported.
    bool isAndroid() const override { return !platform().iosStore->isSupported(); }
    bool isIos() const override { return !isAndroid(); }
    void start(const QString &, const QString &) override { phone.note("altInterstitials.start"); }
    void show() override { phone.note("altInterstitials.show"); }
};

struct FakePlacement : Fake<Placement>
{
    using Fake::Fake;
    bool isContentAvailable() const override { return phone.hasContent; }
    void requestContent() override { use("placement.requestContent"); }
    void showContent() override { use("placement.showContent"); }
    // Registers the placement before noting the request, so a test finds it in placements even
    // when the operation is set to fail. Two placements of one name share an entry, and the one
    // used last holds it.
    void use(const QString &operation)
    {
        phone.placements[objectName()] = this;
        phone.note(operation, {objectName()});
    }
};

struct FakeOfferNetwork : Fake<OfferNetwork>
{
    using Fake::Fake;
    void connectWithKey(const QString &key) override { phone.note("offers.connect", {key}); }
    void setUserId(const QString &id) override { phone.note("offers.setUserId", {id}); }
    std::unique_ptr<Placement> makePlacement(const QString &name) override
    {
        auto placement = std::make_unique<FakePlacement>(phone);
        placement->setObjectName(name);
        // The caller owns the placement; the pointer that use puts in phone.placements is good
        // only while the caller keeps it.
        return placement;
    }
};

struct FakeSharing : Fake<SocialSharing>
{
    using Fake::Fake;
    bool isFacebookSupported() const override { return true; }
    bool isTextMessageSupported() const override { return true; }
    void initFacebook(const QString &) override { phone.note("sharing.initFacebook"); }
    void showFacebookShare(const Share &share) override
    {
        phone.note("sharing.share", {share.title, share.text, share.link, share.picture});
    }
    void showTextMessage(const QString &text, const QString &link) override
    {
        phone.note("sharing.textMessage", {text, link});
    }
};

struct FakeGameCenter : Fake<GameCenter>
{
    using Fake::Fake;
    bool isAvailable() const override { return true; }
    void authenticate() override
    {
        phone.note("gameCenter.authenticate");
        // Emitted before authenticate returns, so a directly connected listener runs inside the
        // call. When note throws, no signal follows.
        emit authenticated();
    }
    QString localPlayerId() const override { return "G:1"; }
    void loadPlayers(const QStringList &ids) override
    {
        phone.note("gameCenter.loadPlayers", ids);
        // Answers for the first id alone, so ids must not be empty.
        emit playersLoaded({{"Player", ids.first()}});
    }
};

struct FakeNotifications : Fake<Notifications>
{
    using Fake::Fake;
    void registerForNotifications() override { phone.note("notifications.register"); }
    bool isRegistered() const override { return true; }
    // A second reminder with the same id replaces the first. Scheduling and cancelling change only
    // phone.reminders and leave no line in phone.calls.
    void schedule(const Reminder &reminder) override { phone.reminders[reminder.id] = reminder; }
    void cancel(int id) override { phone.reminders.remove(id); }
    void cancelAll() override { phone.reminders.clear(); }
    DeviceDetails deviceDetails() const override
    {
        return {"OS 1", platform().iosStore->isSupported() ? "Apple" : "Acme", "Slab", "Mine"};
    }
};

struct FakeRatingPrompt : Fake<RatingPrompt>
{
    using Fake::Fake;
    void create(const Setup &) override { phone.note("rating.create"); }
    void applicationLaunched() override { phone.note("rating.launched"); }
};

struct FakeSound : Fake<Sound>
{
    using Fake::Fake;
    void play(int) override { phone.note("sound.play"); }
    void stop() override { phone.note("sound.stop"); }
};

struct FakeRuntime : Fake<Runtime>
{
    using Fake::Fake;
    void requestExit() override { phone.note("runtime.requestExit"); }
    void openUrl(const QUrl &url) override { phone.note("runtime.open", {url.toString()}); }
};

} // namespace

QString MemoryStore::read(const QString &key)
{
    if (broken)
        throw PlatformError("broken");
    return values.value(key);
}

void MemoryStore::write(const Values &written)
{
    // Throws before anything is inserted, so a failed write leaves the values as they were.
    if (broken)
        throw PlatformError("broken");
    // Merges: keys in written replace their old values, and the other keys stay.
    values.insert(written);
}

// The kind decides between androidBilling on one side and iosStore with gameCenter on the other;
// the slots of the other kind are left as they are.
void FakePhone::install(Kind kind)
{
    Platform &world = platform();
    if (kind == Android) {
        world.androidBilling = std::make_unique<FakeBilling>(*this);
    } else {
        world.iosStore = std::make_unique<FakeIosStore>(*this);
        world.gameCenter = std::make_unique<FakeGameCenter>(*this);
    }
    world.interstitials = std::make_unique<FakeInterstitials>(*this);
    world.altInterstitials = std::make_unique<FakeAltInterstitials>(*this);
    world.offerNetwork = std::make_unique<FakeOfferNetwork>(*this);
    world.sharing = std::make_unique<FakeSharing>(*this);
    world.notifications = std::make_unique<FakeNotifications>(*this);
    world.ratingPrompt = std::make_unique<FakeRatingPrompt>(*this);
    world.sound = std::make_unique<FakeSound>(*this);
    world.runtime = std::make_unique<FakeRuntime>(*this);
}

qsizetype FakePhone::count(const QString &start) const
{
    // Matches by prefix, so "billing.load" counts both billing.loadInventory and
    // billing.loadItemDetails.
    return std::ranges::count_if(calls,
                                 [&](const QString &call) { return call.startsWith(start); });
}

void FakePhone::note(const QString &operation, const QStringList &arguments)
{
    // Recorded before the throw, so a request that fails still counts. The list failing is
    // compared with the bare operation: "billing.purchase" in it makes the request
    // "billing.purchase a" first leave its line and then throw.
    calls.append((QStringList{operation} + arguments).join(' '));
    if (failing.contains(operation))
        throw PlatformError("it failed");
}
