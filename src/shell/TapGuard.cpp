#include "shell/TapGuard.h"

#include "platform/Platform.h"

#include <QGuiApplication>
#include <QPointerEvent>
#include <QStyleHints>

namespace {

/// A button, as opposed to a field, a list or a slider, which a press only starts to work.
bool isButton(const QQuickItem *item)
{
    return item && item->inherits("QQuickMouseArea");
}

Clock::Duration now()
{
    return platform().clock->elapsed();
}

const QStyleHints &hints()
{
    return *QGuiApplication::styleHints();
}

/// How far a press may end from where it began and still be a tap.
qreal slop()
{
    return hints().startDragDistance();
}

/// How far a pointer may land from where it was and still be where it was: a finger lands less
/// exactly than a mouse, which the hand leaves where it was.
qreal slop(bool byFinger)
{
    return byFinger ? std::max(slop(), qreal(hints().touchDoubleTapDistance())) : slop();
}

/// How far from the tap before a tap may land and be the second of a double tap.
qreal doubleTapDistance(bool byFinger)
{
    return byFinger ? hints().touchDoubleTapDistance() : hints().mouseDoubleClickDistance();
}

bool isNear(QPointF one, QPointF other, qreal distance = slop())
{
    return QLineF(one, other).length() <= distance;
}

bool isByFinger(const QPointerEvent &event)
{
    return event.pointingDevice()
           && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

QList<QQuickItem *> TapGuard::childrenInPaintOrder(const QQuickItem &item)
{
    QList<QQuickItem *> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

QQuickItem *TapGuard::takerAt(QQuickItem &item, QPointF scenePoint)
{
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (item.clip() && !isInside)
        return nullptr;
    const QList<QQuickItem *> children = childrenInPaintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem *taker = takerAt(**child, scenePoint))
            return taker;
    }
    // A MouseArea has an `enabled` of its own.
    return isInside && item.acceptedMouseButtons() && item.property("enabled").toBool() ? &item
                                                                                        : nullptr;
}

TapGuard::TapGuard(QQuickWindow &window)
    : m_window(window)
{
    // A frame shows what changed; that is when it came under the pointer.
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [this] { look(); });
}

Clock::Duration TapGuard::interval()
{
    return Clock::Duration(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool TapGuard::drops(const QEvent &event)
{
    if (event.type() == QEvent::Leave) {
        m_pointer.reset();
        return false;
    }
    if (!event.isPointerEvent())
        return false;
    const auto &pointer = static_cast<const QPointerEvent &>(event);
    if (pointer.points().isEmpty())
        return false;
    const QPointF point = pointer.points().first().position();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (m_pressedAt)
            return m_dropping;
        m_dropping = wait(point, isByFinger(pointer)) > Clock::Duration::zero();
        m_pressedAt = point;
        m_pressed = m_under;
        return m_dropping;
    case QEvent::MouseButtonDblClick:
        return m_dropping;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        if (m_pressedAt)
            return m_dropping;
        pointTo(point);
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const bool allUp = event.type() != QEvent::MouseButtonRelease
                           || static_cast<const QMouseEvent &>(event).buttons() == Qt::NoButton;
        if (!m_pressedAt || !allUp)
            return m_dropping;
        const bool dropped = std::exchange(m_dropping, false);
        if (isNear(point, *m_pressedAt)) {
            // A tap that did not act is the tap before the next too, so that a player who goes on
            // tapping on what came in place of the button tapped is still taken to tap that one;
            // but on the button that acted, the next tap may act a double click after that act.
            if (!dropped || !m_lastTapActed || !m_pressed.looksLike(m_lastTapped)) {
                m_lastTap = now();
                m_lastTapAt = *m_pressedAt;
                m_lastTapped = m_pressed;
                m_lastTapActed = !dropped;
            }
        } else {
            pointTo(point);
        }
        m_pressedAt.reset();
        return dropped;
    }
    default:
        return false;
    }
}

Clock::Duration TapGuard::wait(QPointF point, bool byFinger)
{
    touch(point, byFinger);
    if (!isButton(m_under.item))
        return Clock::Duration::zero();
    const Clock::Duration at = now();
    // A tap as long after another as a double click is still part of it.
    const Clock::Duration step(1);
    Clock::Duration wait = Clock::Duration::zero();
    const bool repeats =
        m_under.item == m_lastTapped.item && m_under.item->property("repeats").toBool();
    // A double tap lands where its first tap did; a pointer that went to another button gives a
    // new tap.
    const bool isWhereTheTapBeforeWas =
        isNear(point, m_lastTapAt, doubleTapDistance(byFinger)) || m_under.looksLike(m_lastTapped);
    if (m_lastTap != Clock::Duration::min() && isWhereTheTapBeforeWas && !repeats)
        wait = std::max(wait, m_lastTap + interval() + step - at);
    if (m_underSince != Clock::Duration::min()) {
        wait = std::max(wait, m_underSince + interval() + step - at);
        // The second tap of a slow double tap comes a little later than a double click's time,
        // and still long before the player can have read what the first one's reply put in the
        // place of the button. A button built anew as it was is the same one to the player.
        if (m_lastTap != Clock::Duration::min() && m_underSince >= m_lastTap
            && !m_under.looksLike(m_lastTapped))
            wait = std::max(wait, m_lastTap + 2 * interval() + step - at);
    }
    return wait;
}

TapGuard::Target TapGuard::targetAt(QPointF point) const
{
    QQuickItem *item = takerAt(*m_window.contentItem(), point);
    if (!item)
        return {};
    return {item, item->property("name").toString(), item->mapRectToScene(item->boundingRect())};
}

void TapGuard::look()
{
    if (!m_pointer)
        return;
    Target under = targetAt(*m_pointer);
    if (under != m_under) {
        m_under = std::move(under);
        m_underSince = now();
    }
}

void TapGuard::pointTo(QPointF point)
{
    m_pointer = point;
    Target under = targetAt(point);
    if (under != m_under) {
        m_under = std::move(under);
        m_underSince = Clock::Duration::min();
    }
}

void TapGuard::touch(QPointF point, bool byFinger)
{
    if (m_pointer && isNear(point, *m_pointer, slop(byFinger))) {
        m_pointer = point;
        look();
    } else {
        pointTo(point);
    }
}
