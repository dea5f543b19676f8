/*
 * Checks that InStep timers tick on whole seconds of the clock whenever they were started, while a
 * Repeating one counts from its own start.
 */
#include "platform/Timer.h"
#include "support/GameTest.h"

using TimerTest = GameTest;

TEST_F(TimerTest, ClocksInStepTickTogetherOnWholeSeconds)
{
    QList<std::pair<char, Clock::Duration>> ticks;
    const auto note = [&](char name) {
        return [&ticks, name, this] { ticks.append({name, clock.elapsed() % 1s}); };
    };
    Timer first(1s, Timer::InStep, note('a'));
    Timer second(1s, Timer::InStep, note('b'));
    Timer free(1s, Timer::Repeating, note('c'));

    pass(1s - clock.elapsed() % 1s);
    pass(300ms);
    first.start();
    free.start();
    pass(400ms);
    second.start();
    // The run ends 2.2 s after the aligned second, so c ticks at 1.3 s but not yet at 2.3 s.
    pass(1500ms);
    const QList<std::pair<char, Clock::Duration>> expected{
        {'a', 0ms}, {'b', 0ms}, {'c', 300ms}, {'a', 0ms}, {'b', 0ms}};
    EXPECT_EQ(ticks, expected);
}
