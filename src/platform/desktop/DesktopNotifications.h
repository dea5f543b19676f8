#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"

#include <QSet>

#include <map>
#include <optional>

/// Shows reminders through the freedesktop notification service, if there is one, and only while
/// the program runs.
class DesktopNotifications : public Notifications
{
    Q_OBJECT
public:
    bool isSupported() const override { return true; }
    void registerForNotifications() override {}
    bool isRegistered() const override { return true; }
    void schedule(const Reminder &reminder) override;
    void cancel(int id) override { m_pending.erase(id); }
    void cancelAll() override { m_pending.clear(); }
    DeviceDetails deviceDetails() const override;

private slots:
    void onActionInvoked(uint notification);

private:
    struct Pending
    {
        Clock::Duration due;
        Reminder reminder;
    };

    void wakeBy(Clock::Duration time);
    void postWhatIsDue();
    void post(const Reminder &reminder);

    std::map<int, Pending> m_pending;
    std::optional<Clock::Duration> m_nextWake;
    /// The service's ids for what it has shown, as it announces clicks to every program.
    QSet<uint> m_shown;
};
