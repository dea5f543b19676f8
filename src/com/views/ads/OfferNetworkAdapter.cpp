/*
 * Runs the wall of offers and the rewarded video as two placements, and leads the player from
 * either back to a reward. A show starts in handOverScreen, which turns the shell's listeners off
 * and engages the hold; the placement's signals then lead to onContentDismissed or to a failure
 * that releases the hold. The video is requested ahead of its show, the wall when it is asked for.
 * The network's signals are not tied to one adapter, so reward() goes by the Model's currAdScreen
 * and rewardPlayer.
 */
#include "com/views/ads/OfferNetworkAdapter.h"

#include "com/utils/Shell.h"
#include "com/views/ads/AdvertFlow.h"
#include "platform/Platform.h"

OfferNetworkAdapter::OfferNetworkAdapter(QObject *owner)
    : EventDispatcher(owner)
{
    const OfferNetwork *network = platform().offerNetwork.get();
    connect(network, &OfferNetwork::videoStarted, this, [this] { takeScreenBack(); });
    connect(network, &OfferNetwork::videoCompleted, this, [this] {
        takeScreenBack();
        reward();
    });
    connect(network, &OfferNetwork::videoFailed, &m_showing, &Hold::release);

    m_wall = makePlacement("Token Wall");
    connect(m_wall, &Placement::contentReady, this, [this] {
        if (!m_wall->isContentAvailable())
            return;
        shell().activateLoading();
        // An error here is handled as a dismissal, so that the hold is released and the loading
        // state ends.
        if (guarded([this] { m_wall->showContent(); }))
            onContentDismissed(*m_wall);
    });
    renewTheatre();
}

std::optional<QString> OfferNetworkAdapter::showTheatre()
{
    return handOverScreen([this] { m_theatre->showContent(); });
}

std::optional<QString> OfferNetworkAdapter::showWall()
{
    // Success here means just that the request was made: the contentReady handler shows the wall,
    // and later failures arrive as signals.
    return handOverScreen([this] { m_wall->requestContent(); });
}

void OfferNetworkAdapter::serveSatchels()
{
    listen(CustomEvent::OFFER_NETWORK_SATCHEL, this, [] { shell().offerNetworkSuccess(); });
    shell().listen(CustomEvent::CALL_OFFER_NETWORK, this, [this] {
        shell().log("ATTEMPTING TO LOAD OFFER NETWORK FROM SATCHELS");
        if (const auto error = showTheatre())
            shell().log("OFFER NETWORK FROM SATCHELS ERROR: " + *error);
    });
}

Placement *OfferNetworkAdapter::makePlacement(const QString &name)
{
    std::unique_ptr<Placement> made;
    // On an error a bare Placement takes the place of the real one, so m_wall and m_theatre can be
    // used without null checks.
    if (guarded([&] { made = platform().offerNetwork->makePlacement(name); }))
        made = std::make_unique<Placement>();
    Placement *placement = made.release();
    placement->setParent(this);

    connect(placement, &Placement::requestSucceeded, this,
            [this, placement] { onRequestSucceeded(*placement); });
    connect(placement, &Placement::requestFailed, &m_showing, &Hold::release);
    connect(placement, &Placement::contentDismissed, this,
            [this, placement] { onContentDismissed(*placement); });
    connect(placement, &Placement::actionRequested, this,
            [](const std::function<void()> &complete) { guarded(complete); });
    return placement;
}

void OfferNetworkAdapter::renewTheatre()
{
    // This can run inside the old placement's own contentDismissed signal, so its deletion waits
    // for the event loop.
    if (m_theatre)
        m_theatre->deleteLater();
    m_theatre = makePlacement("In Theatre");
    guarded([this] { m_theatre->requestContent(); });
}

std::optional<QString> OfferNetworkAdapter::handOverScreen(const std::function<void()> &start)
{
    shell().disableListeners();
    shell().log("THEATRE PAUSE SET TO 1 - offer network");
    AdvertFlow::markPause();

    // Engaged before start runs, so that a signal raised during it finds a hold to release.
    m_showing.engage();
    const auto error = guarded(start);
    if (error)
        m_showing.release();
    return error;
}

void OfferNetworkAdapter::takeScreenBack()
{
    shell().deactivateLoading();
    shell().enableListeners();
}

void OfferNetworkAdapter::onRequestSucceeded(const Placement &placement)
{
    if (placement.isContentAvailable())
        return;
    m_showing.release();
    takeScreenBack();
    AdvertFlow::showCancelledAlert();
}

void OfferNetworkAdapter::onContentDismissed(const Placement &placement)
{
    m_showing.release();
    takeScreenBack();
    if (&placement == m_theatre)
        renewTheatre();
    reward();
}

// Every adapter hears of a video's end, and hears twice; `rewardPlayer` makes that one reward.
void OfferNetworkAdapter::reward()
{
    if (*m.currAdScreen == u"theatre" && m.rewardPlayer) {
        // Cleared before the rewards are shown: whichever of videoCompleted and contentDismissed
        // comes second finds false and pays nothing.
        m.setRewardPlayer(false);
        shell().showRewards({}, "theatre");
    } else if (*m.currAdScreen == u"satchels") {
        dispatchEvent(CustomEvent::OFFER_NETWORK_SATCHEL);
    }
}
