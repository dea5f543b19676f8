#pragma once

#include "platform/Clock.h"

#include <QAnimationDriver>
#include <QPointer>
#include <QVariantAnimation>

#include <map>

/// A clock that stands still until it is told to move. The layouts' animations follow it too.
class FakeClock : public Clock
{
public:
    FakeClock()
    {
        m_animations.install();
        // Qt stops the driver whenever no animation runs, and counts the real time that passes
        // until it starts again into the next animation's first step. One animation that never
        // ends keeps the driver running, so the layouts' animations follow this clock alone.
        m_heartbeat.setStartValue(0);
        m_heartbeat.setEndValue(1);
        m_heartbeat.setDuration(1000);
        m_heartbeat.setLoopCount(-1);
        m_heartbeat.start();
    }

    Duration now() const override { return start + m_elapsed; }
    Duration elapsed() const override { return m_elapsed; }
    void after(Duration delay, QObject *context, std::function<void()> action) override
    {
        m_due.emplace(m_elapsed + delay, Action{context, std::move(action)});
    }

    /// Runs all that falls due in this time, in order, and `afterEach` after each.
    void advance(Duration time, const std::function<void()> &afterEach)
    {
        const Duration end = m_elapsed + time;
        while (!m_due.empty() && m_due.begin()->first <= end) {
            const auto next = m_due.extract(m_due.begin());
            m_elapsed = next.key();
            if (next.mapped().context) {
                next.mapped().run();
                afterEach();
            }
        }
        m_elapsed = end;
        if (m_animations.isRunning())
            m_animations.advance();
    }

    /// Noon on 1 March 2027.
    Duration start = std::chrono::seconds(1'803'902'400);

private:
    struct Action
    {
        QPointer<QObject> context;
        std::function<void()> run;
    };

    struct Animations : QAnimationDriver
    {
        explicit Animations(const Duration &elapsed)
            : clock(elapsed)
        {
        }
        void start() override
        {
            startedAt = clock;
            QAnimationDriver::start();
        }
        qint64 elapsed() const override { return (clock - startedAt).count(); }

        const Duration &clock;
        Duration startedAt{};
    };

    Duration m_elapsed{};
    std::multimap<Duration, Action> m_due;
    Animations m_animations{m_elapsed};
    QVariantAnimation m_heartbeat;
};
