/*
 * Sets up the platform for a desktop and turns window states into the events of a phone app.
 * install fills platform() with the desktop's services and, depending on the config, with practice
 * ones for a phone, which are all given the one sheet that Desktop owns. attach comes after it,
 * once the stage is in a window, as it connects to that window and to the notifications that
 * install made.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopSound.h"
#include "platform/desktop/PracticeAdverts.h"
#include "platform/desktop/PracticeSocial.h"
#include "platform/desktop/PracticeStores.h"

#include <QDesktopServices>
#include <QMetaMethod>

Desktop &Desktop::install()
{
    Platform &world = platform();
    world.runtime = std::make_unique<Desktop>();
    world.sound = std::make_unique<DesktopSound>();
    world.notifications = std::make_unique<DesktopNotifications>();

    // The runtime has to exist by now, since the sheet handed to the practice services is a part
    // of it.
    auto &desktop = static_cast<Desktop &>(*world.runtime);
    PracticeSheet &sheet = desktop.m_sheet;
    if (world.config.platform == u"android") {
        world.androidBilling = std::make_unique<PracticeBilling>(sheet);
    } else if (world.config.platform == u"ios") {
        world.iosStore = std::make_unique<PracticeIosStore>(sheet);
        world.gameCenter = std::make_unique<PracticeGameCenter>(sheet);
    } else {
        return desktop;
    }
    world.interstitials = std::make_unique<PracticeInterstitials>(sheet);
    world.altInterstitials = std::make_unique<PracticeAltInterstitials>(sheet);
    world.offerNetwork = std::make_unique<PracticeOfferNetwork>(sheet);
    world.sharing = std::make_unique<PracticeSharing>(sheet);
    world.ratingPrompt = std::make_unique<PracticeRatingPrompt>(sheet);
    return desktop;
}

void Desktop::attach(QQuickItem &stage)
{
    m_sheet.showOn(stage);
    QWindow *window = stage.window();
    connect(window, &QWindow::windowStateChanged, this, &Desktop::onWindowState);
    // With the window as context, the connection ends when the window is destroyed.
    connect(platform().notifications.get(), &Notifications::openedFromNotification, window,
            [window] {
                // Clears the minimised bit alone, so a window that was also maximised stays so.
                window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
                window->requestActivate();
            });
}

void Desktop::openUrl(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        throw PlatformError("nothing opens this link");
}

// The game listens for launches only once it is well under way, and each run is a single launch.
void Desktop::connectNotify(const QMetaMethod &signal)
{
    // The signal is compared first, so that connecting to another one does not use up the single
    // report.
    if (signal == QMetaMethod::fromSignal(&Runtime::invoked)
        && !std::exchange(m_launchReported, true))
        platform().clock->after(0ms, this, [this] { emit invoked(); });
}

void Desktop::onWindowState(Qt::WindowState state)
{
    const bool minimised = state == Qt::WindowMinimized;
    // A change from normal to maximised, say, leaves the flag as it was and is ignored. The two
    // branches below therefore take turns, starting with the minimised one.
    if (std::exchange(m_minimised, minimised) == minimised)
        return;
    if (minimised) {
        emit deactivated();
        emit platform().notifications->appMinimized();
    } else {
        emit activated();
        emit platform().notifications->appMaximized();
    }
}
