#include "platform/desktop/DesktopNotifications.h"

#include "platform/Platform.h"
#include "platform/Timer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSysInfo>

namespace {

const QString busName = "org.freedesktop.Notifications";
const QString busPath = "/org/freedesktop/Notifications";

/// A countdown moves its reminder at every second. Falling due between two of those moves, the
/// reminder shows once, and not both before and after the last.
constexpr auto offBeat = 500ms;
/// Keeps a wait within what a timer can count.
constexpr auto longestWait = 24h;

} // namespace

void DesktopNotifications::schedule(const Reminder &reminder)
{
    const Clock::Duration due = platform().clock->elapsed() + reminder.delay + offBeat;
    m_pending[reminder.id] = {due, reminder};
    wakeBy(due);
}

DeviceDetails DesktopNotifications::deviceDetails() const
{
    // The game tells the two phones apart by their maker.
    return {.os = QSysInfo::prettyProductName(),
            .manufacturer = platform().config.platform == u"ios" ? "Apple" : "Desktop",
            .model = QSysInfo::currentCpuArchitecture(),
            .name = QSysInfo::machineHostName()};
}

void DesktopNotifications::onActionInvoked(uint notification)
{
    if (m_shown.remove(notification))
        emit openedFromNotification();
}

// One wait serves all reminders, so moving one seldom costs a timer.
void DesktopNotifications::wakeBy(Clock::Duration time)
{
    if (m_nextWake && *m_nextWake <= time)
        return;
    Clock &clock = *platform().clock;
    const auto wait = std::clamp<Clock::Duration>(time - clock.elapsed(), 0ms, longestWait);
    m_nextWake = clock.elapsed() + wait;
    clock.after(wait, this, [this, wake = m_nextWake] {
        if (wake == m_nextWake)
            postWhatIsDue();
    });
}

void DesktopNotifications::postWhatIsDue()
{
    m_nextWake.reset();
    // A copy, since a listener may cancel or schedule.
    for (const auto &[id, pending] : std::map(m_pending)) {
        if (pending.due > platform().clock->elapsed()) {
            wakeBy(pending.due);
        } else if (m_pending.erase(id) > 0) {
            post(pending.reminder);
            emit arrived();
        }
    }
}

void DesktopNotifications::post(const Reminder &reminder)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect({}, busPath, busName, "ActionInvoked", this, SLOT(onActionInvoked(uint)));

    constexpr uint replacesNone = 0;
    constexpr int usualTimeout = -1;
    const QString icon;
    const QVariantMap hints;
    QDBusMessage call = QDBusMessage::createMethodCall(busName, busPath, busName, "Notify");
    call << QString("ZEVA") << replacesNone << icon << reminder.title << reminder.text
         << QStringList{"default", reminder.actionLabel} << hints << usualTimeout;

    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid())
            m_shown.insert(reply.value());
        watcher->deleteLater();
    });
}

#include "moc_DesktopNotifications.cpp"
