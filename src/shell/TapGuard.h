#pragma once

#include "platform/Clock.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

/// Makes each tap on the window one act, for every button of the game at once.
///
/// A player double-taps, and on a desktop double-clicks every button. The server may answer the
/// first tap before the second comes, and its reply puts another button under the pointer, or
/// gives the same one another meaning: PROMOTE becomes LEAD, a refill scrolls a token pack into
/// its place. A double tap lands where its first tap did, so a tap on a button acts only when
/// - it comes more than a double click's time after the tap before it, or away from it: on another
///   button, and farther from that tap than the platform's double-click distance for a mouse, or
///   its double-tap distance for a finger; and
/// - what lies under a pointer that stood still has been the same for that long: the same button,
///   with the same name, enabled and in the same place; and a button with another name or place
///   than the one tapped before, come there after that tap, waits for twice that time after it,
///   as the second tap of a slow double tap comes a little later than a double click. A pointer
///   that moves onto a button may tap it at once.
/// A tap that does not act goes to nothing at all, from its press to its release. It still counts
/// as the tap before the next, unless the one before it acted on the same button: so a run of quick
/// taps on one button acts once for each double click's time, while one on a button that came in
/// place of the one tapped acts only after a pause. A button whose every tap counts, such as a
/// stepper or the dig of a find, is marked `repeats`, and takes the taps that follow its own at any
/// pace. Time is the platform's clock.
class TapGuard
{
public:
    explicit TapGuard(QQuickWindow &window);

    /// Whether the window must drop this event, as part of a tap that does not act.
    bool drops(const QEvent &event);
    /// How long from now a tap at this point of the window must wait to act; zero when it would
    /// act now.
    Clock::Duration wait(QPointF point, bool byFinger = false);

    /// The platform's double click.
    static Clock::Duration interval();
    /// The items just below an item, in the order they are painted: the last lies on top.
    static QList<QQuickItem *> childrenInPaintOrder(const QQuickItem &item);
    /// The topmost item at or below `item` that takes a press at a point of the scene, as the
    /// window hands it on.
    static QQuickItem *takerAt(QQuickItem &item, QPointF scenePoint);

private:
    /// What would take a press at a point.
    struct Target
    {
        QPointer<QQuickItem> item;
        QString name;
        QRectF rect;

        bool operator==(const Target &other) const = default;
        /// Whether it is the same button to the player, who cannot tell it from one built anew
        /// with the same name in the same place.
        bool looksLike(const Target &other) const
        {
            return item && name == other.name && rect == other.rect;
        }
    };

    Target targetAt(QPointF point) const;
    /// Follows what lies under the pointer, at each frame.
    void look();
    /// The pointer is at this point, and what it is over has been there since it came.
    void pointTo(QPointF point);
    /// The pointer is at this point, which it may have left while nothing was pressed.
    void touch(QPointF point, bool byFinger);

    QQuickWindow &m_window;
    std::optional<QPointF> m_pointer;
    Target m_under;
    /// Since when it has lain under a pointer that stood still.
    Clock::Duration m_underSince = Clock::Duration::min();
    Clock::Duration m_lastTap = Clock::Duration::min();
    /// Where the tap before was pressed, what it was on as it was then, and whether it acted.
    QPointF m_lastTapAt;
    Target m_lastTapped;
    bool m_lastTapActed = false;
    /// Where the press of the tap under way was, and what it was on.
    std::optional<QPointF> m_pressedAt;
    Target m_pressed;
    bool m_dropping = false;
};
