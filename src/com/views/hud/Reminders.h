#pragma once

#include "com/models/Model.h"

/// The local notifications that call the player back.
class Reminders : public QObject
{
public:
    enum Id {
        REFRESH_ENDURANCE = 123,
        REFRESH_WILLPOWER = 321,
        DAILY_RETURN = 987,
        WEEKLY_RETURN = 789
    };

    /// Replaces what an earlier run left with the daily and the weekly reminder. It runs once the
    /// notification service has started.
    void checkLocalNotifications();

    /// Each moves its reminder to the time at which that energy will be full.
    void registerEndurance(double secondsToNextPoint);
    void registerWillpower(double secondsToNextPoint);
    void cancel(Id id);

private:
    void reschedule(Id id, double seconds, const QString &title, const QString &text,
                    const QString &action);

    Model &m = Model::instance();
    bool isRegistered = false;
};
