/*
 * Plays a full-screen advert from either of two networks and reports how it ended. A flow
 * subscribes to a network, takes the show, and then follows the network's signals: the advert
 * appears and the screen is handed over, or it fails, or it ends and watched() goes out. The
 * networks are shared, so a signal reaches each flow that listens; the handlers act only for the
 * flow that owns the show. A Hold marks that ownership and keeps the flow's owner alive meanwhile.
 */
#include "com/views/ads/AdvertFlow.h"

#include "com/utils/Shell.h"
#include "platform/Platform.h"

#include <QPointer>

namespace {

constexpr int retries = 2;
// Lets listen() and listenToAlt() run again without a handler being called twice for one signal.
// Qt can tell such duplicates only for member functions, not for lambdas.
constexpr auto once = Qt::UniqueConnection;

// Skips empty lines, so a script can leave out any line it does not need.
void logLines(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.isEmpty())
            shell().log(line);
    }
}

} // namespace

AdvertFlow::AdvertFlow(QObject *owner, Script script)
    : QObject(owner)
    , m_script(std::move(script))
{
}

// Subscribes only if the network has been initiated by now; a later start needs another call.
void AdvertFlow::listen()
{
    if (m.interstitialInitiated) {
        Interstitials *network = platform().interstitials.get();
        useTestDeviceForTestAccount();
        connect(network, &Interstitials::failedToReceive, this, &AdvertFlow::onFailed, once);
        connect(network, &Interstitials::received, this, &AdvertFlow::onReceived, once);
        connect(network, &Interstitials::screenDismissed, this, &AdvertFlow::onDismissed, once);
    }
}

void AdvertFlow::listenToAlt()
{
    if (m.altInterstitialInitiated) {
        AltInterstitials *network = platform().altInterstitials.get();
        connect(network, &AltInterstitials::failedToLoad, this, &AdvertFlow::onAltFailed, once);
        connect(network, &AltInterstitials::displayed, this, &AdvertFlow::onAltDisplayed, once);
        connect(network, &AltInterstitials::clicked, this, &AdvertFlow::onAltClicked, once);
        connect(network, &AltInterstitials::closed, this, &AdvertFlow::onAltClosed, once);
        connect(network, &AltInterstitials::dismissed, this, &AdvertFlow::onAltDismissed, once);
    }
}

bool AdvertFlow::launch()
{
    // Comes before the request, as a signal that arrives while the flow does not own the show is
    // ignored.
    takeShow();
    shell().activateLoading();
    shell().log(m_script.launchLine);

    std::optional<QString> error;
    if (m.interstitialInitiated)
        error = guarded([this] { request(); });
    if (error)
        shell().log("INTERSTITIAL ERROR: " + *error);
    // No signal will follow in either case, so the hold and the overlay are let go here.
    if (error || !m.interstitialInitiated) {
        m_show.release();
        shell().deactivateLoading();
    }
    // Tells whether there was a network to ask, not whether the request went through.
    return m.interstitialInitiated;
}

void AdvertFlow::callAltInterstitial()
{
    takeShow();
    shell().log("ATTEMPTING TO LOAD ALT INTERSTITIAL");
    if (const auto error = guarded([] { platform().altInterstitials->show(); })) {
        m_show.release();
        shell().log("ALT INTERSTITIAL ERROR: " + *error);
    }
}

void AdvertFlow::useTestDeviceForTestAccount()
{
    if (!platform().config.testAccounts.contains(*Model::instance().gladiatorName))
        return;
    // guarded() gives back an error text, or nothing when the call succeeded, hence the negation.
    if (!guarded([] { platform().interstitials->useTestDevice(); }))
        shell().log("INTERSTITIAL: TEST DEVICES LOADED");
}

void AdvertFlow::markPause()
{
    Model::instance().saveGameData("theatrepause", "1");
    Model::instance().saveGameData("purchasepause", "0");
}

void AdvertFlow::showCancelledAlert()
{
    shell().showAlert(
        "The Show has Been Cancelled",
        "There seems to be an issue with our show at this time, please visit the theatre later.");
}

// The hold alone is not enough: the current advert screen is shared, and once it names another
// screen this flow no longer reacts.
bool AdvertFlow::ownsShow() const
{
    return m_show.engaged() && *m.currAdScreen == m_script.adScreen;
}

void AdvertFlow::takeShow()
{
    // Shared by all flows, so that taking the show ends the claim of the one before. The QPointer
    // turns null when that flow is deleted.
    static QPointer<AdvertFlow> latest;
    // Must come before engage(): when the same flow takes the show twice, latest is this flow, and
    // a later release would undo the new hold.
    if (latest)
        latest->m_show.release();
    latest = this;
    m_show.engage();
    m.setCurrAdScreen(m_script.adScreen);
}

void AdvertFlow::request()
{
    platform().interstitials->show(m.interstitialAndroidID, m.interstitialiOSID);
}

void AdvertFlow::handOverScreen(const QStringList &lines)
{
    shell().deactivateLoading();
    logLines(lines);
    markPause();
    // With the listeners on, going to the background asks to exit, which an advert covering the
    // application could set off. finish() turns them on again.
    shell().disableListeners();
}

void AdvertFlow::finish(const QString &line)
{
    // Also drops a second ending: if a network reports both closed and dismissed, the first one
    // releases the hold and watched() goes out once.
    if (!ownsShow())
        return;
    // Released before the signal, so that a handler of watched() can start another show without
    // losing its hold.
    m_show.release();
    logLines({line});
    shell().enableListeners();
    emit watched();
}

void AdvertFlow::onFailed()
{
    if (!ownsShow())
        return;
    shell().deactivateLoading();
    shell().log("INTERSTITIAL: FAILED TO LOAD AD");
    // With retries at 2, failures at 0 and 1 attempts ask again, and the one at 2 gives up.
    if (m_attempts >= retries) {
        m_show.release();
        emit exhausted();
        return;
    }
    ++m_attempts;
    shell().log("ATTEMPTING INTERSTITIAL AGAIN");
    // Asks the network directly rather than through launch(), so the hold stays engaged and the
    // loading overlay stays down during a retry.
    if (guarded([this] { request(); }))
        m_show.release();
}

void AdvertFlow::onReceived()
{
    if (ownsShow())
        handOverScreen(m_script.receivedLines);
}

void AdvertFlow::onDismissed()
{
    finish(m_script.dismissedLine);
}

void AdvertFlow::onAltFailed(const QString &location, const QString &error)
{
    shell().log("Alt interstitial: on Interstitial failed to load " + location + " for reason "
                + error);
    // The failure is logged for any flow that listens, but only the owner ends its show. There is
    // no retry on this network.
    if (!ownsShow())
        return;
    m_show.release();
    shell().deactivateLoading();
    shell().log(m_script.altFailedLine);
}

void AdvertFlow::onAltDisplayed(const QString &location)
{
    shell().log("Alt interstitial: on Interstitial showed: " + location);
    if (ownsShow())
        handOverScreen(m_script.altDisplayedLines);
}

void AdvertFlow::onAltClicked(const QString &location)
{
    shell().log("Alt interstitial: on Interstitial clicked: " + location);
}

void AdvertFlow::onAltClosed(const QString &location)
{
    onAltEnded("closed: " + location);
}

void AdvertFlow::onAltDismissed(const QString &location)
{
    onAltEnded("dismissed: " + location);
}

void AdvertFlow::onAltEnded(const QString &event)
{
    // A script without a closing line of its own gets this general one; otherwise finish() logs
    // the script's line, and only for the owner.
    if (m_script.altClosedLine.isEmpty())
        shell().log("Alt interstitial: on Interstitial " + event);
    finish(m_script.altClosedLine);
}

#include "moc_AdvertFlow.cpp"
