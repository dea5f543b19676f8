#pragma once

#include "platform/Clock.h"

using namespace std::chrono_literals;

/// A display frame, for steppers and clips, whatever the monitor does.
inline constexpr Clock::Duration displayFrame = 33ms;

/// A timer on the platform's clock. It ends with its owner, of which it is a member.
class Timer : private QObject
{
public:
    enum Mode {
        Once,
        Repeating,
        /// Repeating, on whole multiples of the interval on the clock: the clocks that a player
        /// sees tick together, in one frame.
        InStep,
    };

    Timer(Clock::Duration interval, Mode mode, std::function<void()> onExpiry);

    /// Starts counting from zero, also when it is running.
    void restart();
    /// Starts counting from zero to a new interval, which stays for the next starts.
    void restart(Clock::Duration interval);
    /// Starts it unless it is running.
    void start();
    void stop();
    bool running() const { return m_running; }

private:
    /// The first time after `time` at which the timer is due.
    Clock::Duration dueAfter(Clock::Duration time) const;
    void schedule(Clock::Duration due);

    Clock::Duration m_interval;
    Mode m_mode;
    std::function<void()> m_onExpiry;
    bool m_running = false;
    quint64 m_run = 0;
};
