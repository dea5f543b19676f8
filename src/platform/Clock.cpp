/*
 * Takes wall time from system_clock and elapsed time from steady_clock, both cut to whole
 * milliseconds, and leaves delayed actions to a single-shot QTimer.
 */
#include "platform/Clock.h"

#include <QTimer>

using namespace std::chrono;

Clock::Duration SystemClock::now() const
{
    return duration_cast<Duration>(system_clock::now().time_since_epoch());
}

Clock::Duration SystemClock::elapsed() const
{
    return duration_cast<Duration>(steady_clock::now().time_since_epoch());
}

void SystemClock::after(Duration delay, QObject *context, std::function<void()> action)
{
    QTimer::singleShot(delay, Qt::PreciseTimer, context, std::move(action));
}
