#include "platform/Timer.h"

#include "platform/Platform.h"

Timer::Timer(Clock::Duration interval, Mode mode, std::function<void()> onExpiry)
    : m_interval(interval)
    , m_mode(mode)
    , m_onExpiry(std::move(onExpiry))
{
}

void Timer::restart()
{
    stop();
    start();
}

void Timer::restart(Clock::Duration interval)
{
    m_interval = interval;
    restart();
}

void Timer::start()
{
    if (!std::exchange(m_running, true))
        schedule(dueAfter(platform().clock->elapsed()));
}

void Timer::stop()
{
    m_running = false;
    ++m_run;
}

Clock::Duration Timer::dueAfter(Clock::Duration time) const
{
    return m_mode == InStep ? (time / m_interval + 1) * m_interval : time + m_interval;
}

void Timer::schedule(Clock::Duration due)
{
    Clock &clock = *platform().clock;
    clock.after(std::max(due - clock.elapsed(), 0ms), this, [this, due, run = m_run, &clock] {
        if (run != m_run)
            return;
        // The next tick counts from when this one was due, so that lateness does not add up;
        // ticks that were missed altogether are not made up for.
        if (m_mode == Once)
            m_running = false;
        else
            schedule(dueAfter(clock.elapsed() - due < m_interval ? due : clock.elapsed()));
        m_onExpiry();
    });
}
