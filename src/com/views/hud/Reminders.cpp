/*
 * Schedules the device's notifications: two that call the player back after a day and a week, and
 * two timed to the refilling of an energy. checkLocalNotifications has to run first, since it sets
 * isRegistered, without which reschedule and cancel do nothing. Each reminder has a fixed id, and
 * reschedule cancels that id before scheduling it anew, so a reminder moves instead of piling up.
 */
#include "com/views/hud/Reminders.h"

#include "com/utils/Shell.h"
#include "platform/Platform.h"

#include <QDateTime>

namespace {

constexpr int day = 24 * 60 * 60;

// The point under way takes secondsToNextPoint, and each further missing point a whole interval.
// With 3 missing, an interval of 300 and 120 seconds left, that is 300 * 2 + 120 = 720. The max
// keeps a full energy from giving a negative share.
double secondsUntilFull(double missing, double interval, double secondsToNextPoint)
{
    return interval * std::max(missing - 1, 0.0) + secondsToNextPoint;
}

} // namespace

void Reminders::checkLocalNotifications()
{
    Notifications &service = *platform().notifications;
    if (!service.isSupported()) {
        shell().log("***** NOTIFICATIONS FAILED");
        return;
    }
    shell().log("***** NOTIFICATIONS SUPPORTED");

    guarded([&] {
        isRegistered = service.isRegistered();
        const auto logReturn = [] { shell().log("***** NOTIFICATIONS ARE BACK"); };
        connect(&service, &Notifications::arrived, this, logReturn);
        connect(&service, &Notifications::openedFromNotification, this, logReturn);

        service.cancelAll();
        for (const Id id : {DAILY_RETURN, WEEKLY_RETURN, REFRESH_WILLPOWER, REFRESH_ENDURANCE})
            service.cancel(id);

        // The settings reply, which reads the stored switch too, comes only later.
        m.setAllowNotifications(isRegistered && m.getGameData("zevanotifications") != u"0");
        if (!m.allowNotifications) {
            m.saveGameData("zevanotifications", "0");
            return;
        }
        const auto tomorrow =
            QDateTime::fromSecsSinceEpoch(qint64(platform().clock->seconds()) + day, Qt::UTC);
        shell().log("***** NOTIFICATION SECONDS = " + tomorrow.toString(Qt::ISODate));
        // The delays come to 86400 and 604800 seconds. reschedule reads allowNotifications, so the
        // switch must be set before this loop.
        for (const auto &[id, days] : {std::pair{DAILY_RETURN, 1}, {WEEKLY_RETURN, 7}}) {
            reschedule(id, days * day, "The crowd is chanting your name!",
                       "The sands of the Arena are waiting, will you heed their call?",
                       "Enter the Arena");
        }
    });
}

void Reminders::registerEndurance(double secondsToNextPoint)
{
    const double missing = m.currentMaxEndurance - m.currentEndurance;
    reschedule(REFRESH_ENDURANCE, secondsUntilFull(missing, m.recoverEndurance, secondsToNextPoint),
               "The roar of the crowd calls to you!",
               "Your Endurance is almost replenished, you need to prepare for battle!",
               "Enter the Arena");
}

void Reminders::registerWillpower(double secondsToNextPoint)
{
    const double missing = m.currentMaxWillpower - m.currentWillpower;
    reschedule(
        REFRESH_WILLPOWER, secondsUntilFull(missing, m.recoverWillpower, secondsToNextPoint) + 10,
        "You hear the voice of your Lanista in the distance!",
        "Hurry, your Willpower is almost replenished! The Ludus has Tasks for you to perform!",
        "Enter the Ludus");
}

void Reminders::cancel(Id id)
{
    // Unlike reschedule, this does not ask for allowNotifications, so a reminder can still be
    // withdrawn after the player has switched them off.
    if (isRegistered)
        guarded([id] { platform().notifications->cancel(id); });
}

void Reminders::reschedule(Id id, double seconds, const QString &title, const QString &text,
                           const QString &action)
{
    if (!isRegistered || !m.allowNotifications)
        return;
    guarded([&] {
        platform().notifications->cancel(id);
        platform().notifications->schedule(
            {id, std::chrono::seconds(toInt(seconds)), title, text, action});
    });
}
