#pragma once

#include "platform/Clock.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

/// Works a window as a player does: only what is in sight and on top can be tapped or read.
///
/// The window draws its frames on the clock of the game, not in slices of real time, so that a run
/// does the same on any machine: at most one a frame's time, once something has changed, and at
/// once when the finger looks.
class Finger : public QObject
{
public:
    Finger(QQuickWindow &window, const Clock &clock);

    /// Brings the layouts up to date, makes all that they are making asynchronously, and draws a
    /// frame.
    void frame();
    /// Draws the frame that the window has asked for, once a frame's time has gone since the last.
    void tick();

    /// Every button and field that a tap would reach now, from the top of the window down.
    QList<QQuickItem *> targets();
    /// The index-th of those with this accessible name, scrolled into sight if need be; or null.
    QQuickItem *find(const QString &name, int index = 0);
    static QString nameOf(const QQuickItem &target);

    void press(const QQuickItem &target);
    void release();
    /// Draws a frame, and taps where the last press was, whatever lies there now.
    void again();
    /// Moves the pointer here, with nothing pressed; `again` then taps here.
    void moveTo(QPoint point);
    /// Where a press on the target lands.
    static QPoint centreOf(const QQuickItem &target);
    void type(const QString &text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Scrolls the topmost list that can scroll. False when there is none, or it is at that end.
    bool scroll(qreal points);
    /// That list, or null.
    QQuickItem *list();
    static bool scroll(QQuickItem &list, qreal points);

    /// All texts of visible items, also of those under an overlay.
    QStringList texts();

private:
    QList<QQuickItem *> visibleItems() const;
    bool reaches(const QQuickItem &target) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    QQuickWindow &m_window;
    const Clock &m_clock;
    QPoint m_pressedAt;
    bool m_drawing = false;
    bool m_frameAsked = false;
    std::optional<Clock::Duration> m_lastFrame;
};
