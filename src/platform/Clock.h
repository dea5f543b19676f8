#pragma once

#include <QObject>

#include <chrono>
#include <functional>

/// The source of all time in the game, so that a test can pass an hour in a millisecond.
class Clock
{
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Clock() = default;

    /// The wall clock, since the epoch. It may jump.
    virtual Duration now() const = 0;
    /// A clock that never jumps, since any moment.
    virtual Duration elapsed() const = 0;
    /// Runs `action` after `delay`, unless `context` is gone by then.
    virtual void after(Duration delay, QObject *context, std::function<void()> action) = 0;

    /// The wall clock to the nearest second, as the server takes it.
    double seconds() const { return std::chrono::round<std::chrono::seconds>(now()).count(); }
};

class SystemClock : public Clock
{
public:
    Duration now() const override;
    Duration elapsed() const override;
    void after(Duration delay, QObject *context, std::function<void()> action) override;
};
