/*
 * Checks at compile time that a kind accepts only a fitting payload and handler, and at run time
 * that an event climbs the QObject parent chain from the dispatcher it was sent on. Handlers write
 * to a shared list or counter, so the tests can check who was called, in which order and how
 * often.
 */
#include "com/utils/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

struct Listener : QObject
{
    void onTask(const TaskChoice &task)
    {
        heard.append(task.id + '/' + QString::number(task.cost));
    }
    void onAnything() { heard.append("nothing"); }

    QStringList heard;
};

// A payload of the wrong shape, or none where one is due, is refused when the code is built.
template <class Kind, class... Data>
concept Sends = requires(EventDispatcher &d, Kind kind, Data... data)
{
    // Only asked whether it compiles; the call is never run.
    d.dispatchEvent(kind, data...);
};
template <class Kind, class Handler>
concept Hears = requires(EventDispatcher &d, Kind kind, Listener *owner, Handler handler)
{
    d.listen(kind, owner, handler);
};
using TaskKind = EventKind<TaskChoice>;
static_assert(Sends<TaskKind, TaskChoice>);
static_assert(!Sends<TaskKind, CallResult>);
static_assert(!Sends<TaskKind, FightChoice>);
static_assert(!Sends<TaskKind>);
static_assert(!Sends<EventKind<>, TaskChoice>);
static_assert(Hears<TaskKind, decltype(&Listener::onTask)>);
// A handler without parameters fits a kind that carries a payload.
static_assert(Hears<TaskKind, decltype(&Listener::onAnything)>);
static_assert(!Hears<TaskKind, void (*)(const CallResult &)>);
static_assert(!Hears<EventKind<FightChoice>, decltype(&Listener::onTask)>);
static_assert(!Hears<EventKind<>, decltype(&Listener::onTask)>);

TEST(EventDispatcher, PayloadBubblesToEveryDispatcherAboveTheSender)
{
    EventDispatcher screen;
    // A parent that is no dispatcher must not stop the climb. Locals are destroyed last to first,
    // so each child goes before its parent and no parent deletes an object on the stack.
    QObject plain(&screen);
    EventDispatcher panel(&plain);
    EventDispatcher row(&panel);
    EventDispatcher sibling(&screen);
    Listener listener;

    screen.listen(CustomEvent::DO_TASK, &listener, &Listener::onTask);
    panel.listen(CustomEvent::DO_IT_AGAIN, &listener, &Listener::onTask);
    row.listen(CustomEvent::DO_TASK, &listener,
               [&listener](const TaskChoice &task) { listener.heard.append("row " + task.id); });
    // Would add "nothing" to the list if an event also went down to other branches.
    sibling.listen(CustomEvent::DO_TASK, &listener, &Listener::onAnything);
    screen.listen(CustomEvent::QUIT_COMBAT, &listener, &Listener::onAnything);
    // Another kind that happens to share the name, but not the payload, is not called.
    screen.listen(EventKind<FightChoice>{u"dotask"}, &listener, &Listener::onAnything);

    // The sender's own listener runs first, then the one on `screen`, two levels above `panel`.
    row.dispatchEvent(CustomEvent::DO_TASK, {"7", 12});
    EXPECT_EQ(listener.heard, QStringList({"row 7", "7/12"}));

    listener.heard.clear();
    row.dispatchEvent(CustomEvent::DO_IT_AGAIN, {"8", 3});
    panel.dispatchEvent(CustomEvent::QUIT_COMBAT);
    EXPECT_EQ(listener.heard, QStringList({"8/3", "nothing"}));
}

TEST(EventDispatcher, ListenerEndsWithItsOwner)
{
    EventDispatcher screen;
    int heard = 0;
    {
        const QObject owner;
        screen.listen(CustomEvent::TUTORIAL_CLOSED, &owner, [&heard](const TutorialClosed &closed) {
            // The right payload adds 1 and a wrong one 100, so a final 1 means exactly one correct
            // call.
            heard += closed.screen == u"arena" ? 1 : 100;
        });
        screen.dispatchEvent(CustomEvent::TUTORIAL_CLOSED, {"arena"});
    }
    // The owner has left its scope, so this second event must find no listener.
    screen.dispatchEvent(CustomEvent::TUTORIAL_CLOSED, {"arena"});
    EXPECT_EQ(heard, 1);
}

} // namespace
