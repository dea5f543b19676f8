/*
 * Finds items by walking the window's tree in paint order and asking TapGuard which of them would
 * take a tap at a given point, then sends Qt test events to that point. The event filter swallows
 * the window's own update requests and only remembers them; tick draws them when they are due.
 * targets, list and texts draw a frame before they look, so they see the current state.
 */
#include "support/Finger.h"

#include "shell/TapGuard.h"
#include "ui/TextItem.h"

#include <QQmlIncubationController>
#include <QTest>

namespace {

// Siblings come in paint order, which lets list find the topmost by searching from the back. A
// hidden item ends the walk for its whole subtree.
void collectVisible(QQuickItem &item, QList<QQuickItem *> &found)
{
    if (!item.isVisible())
        return;
    found.append(&item);
    for (QQuickItem *child : TapGuard::childrenInPaintOrder(item))
        collectVisible(*child, found);
}

bool isFlickable(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable");
}

} // namespace

Finger::Finger(QQuickWindow &window, const Clock &clock)
    : m_window(window)
    , m_clock(clock)
{
    m_window.installEventFilter(this);
}

bool Finger::eventFilter(QObject *watched, QEvent *event)
{
    // The platform hands the window the frame that it asked for a moment of real time later.
    if (watched == &m_window && event->type() == QEvent::UpdateRequest && !m_drawing) {
        m_frameAsked = true;
        return true;
    }
    return false;
}

void Finger::frame()
{
    QCoreApplication::processEvents();
    // The window makes what layouts make asynchronously in slices of real time. Here it is all
    // made between two frames, so what a test finds does not hang on how busy the machine is.
    if (QQmlIncubationController *incubation = m_window.incubationController()) {
        std::atomic<bool> goOn = true;
        incubation->incubateWhile(&goOn);
    }
    // Cleared before the draw, so that a request for another frame that comes in afterwards is
    // kept for tick.
    m_frameAsked = false;
    m_lastFrame = m_clock.elapsed();
    m_drawing = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_window, &request);
    m_drawing = false;
}

void Finger::tick()
{
    constexpr Clock::Duration frameTime(16);
    // With a last frame at 100 ms, a request is held at 110 and drawn at 116. The first frame has
    // nothing to wait for.
    if (m_frameAsked && (!m_lastFrame || m_clock.elapsed() - *m_lastFrame >= frameTime))
        frame();
}

QList<QQuickItem *> Finger::targets()
{
    frame();
    QList<QQuickItem *> found = visibleItems();
    found.removeIf(
        [this](const QQuickItem *item) { return nameOf(*item).isEmpty() || !reaches(*item); });
    std::ranges::stable_sort(found, {}, [](const QQuickItem *item) { return centreOf(*item).y(); });
    return found;
}

QQuickItem *Finger::find(const QString &name, int index)
{
    const auto inSight = [&] {
        QList<QQuickItem *> found = targets();
        found.removeIf([&name](const QQuickItem *item) { return nameOf(*item) != name; });
        // The index counts only the matches in sight at this scroll position; past the end, value
        // gives null.
        return found.value(index);
    };
    constexpr qreal step = 80;
    constexpr int mostSteps = 200;
    QQuickItem *target = inSight();
    // Down first, then up from wherever that ended, at most 200 steps of 80 points each way. At
    // the end of the list scroll returns false, which stops the loop sooner.
    for (const qreal direction : {step, -step}) {
        for (int steps = 0; !target && steps < mostSteps && scroll(direction); ++steps)
            target = inSight();
    }
    return target;
}

QString Finger::nameOf(const QQuickItem &target)
{
    if (target.inherits("QQuickMouseArea"))
        return target.property("name").toString();
    return target.inherits("QQuickTextInput") ? target.parentItem()->property("name").toString()
                                              : QString();
}

void Finger::press(const QQuickItem &target)
{
    m_pressedAt = centreOf(target);
    QTest::mousePress(&m_window, Qt::LeftButton, {}, m_pressedAt);
}

void Finger::release()
{
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, m_pressedAt);
}

void Finger::again()
{
    frame();
    QTest::mousePress(&m_window, Qt::LeftButton, {}, m_pressedAt);
    release();
}

void Finger::moveTo(QPoint point)
{
    m_pressedAt = point;
    QTest::mouseMove(&m_window, point);
}

QPoint Finger::centreOf(const QQuickItem &target)
{
    return target.mapToScene({target.width() / 2, target.height() / 2}).toPoint();
}

void Finger::type(const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &m_window, Qt::Key_unknown, character, {});
}

void Finger::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&m_window, key, modifiers);
}

bool Finger::scroll(qreal points)
{
    QQuickItem *found = list();
    return found && scroll(*found, points);
}

bool Finger::scroll(QQuickItem &list, qreal points)
{
    const auto value = [&list](const char *name) { return list.property(name).toReal(); };
    const qreal top = value("originY") - value("topMargin");
    const qreal bottom =
        value("originY") + value("contentHeight") + value("bottomMargin") - list.height();
    const qreal before = value("contentY");
    // With originY 0, margins of 10, a content height of 500 and a list 300 high, top is -10 and
    // bottom 210. From 180, a step of 80 stops at 210 and returns true; the next moves nothing and
    // returns false. Content shorter than the list can put bottom above top, and max keeps the
    // range valid for clamp.
    const qreal after = std::clamp(before + points, top, std::max(top, bottom));
    list.setProperty("contentY", after);
    return std::abs(after - before) >= 1;
}

QQuickItem *Finger::list()
{
    frame();
    const QList<QQuickItem *> items = visibleItems();
    const auto topmost = std::find_if(items.rbegin(), items.rend(), [this](const QQuickItem *item) {
        // A list that is at both ends at once has nothing to scroll, so the search passes on to
        // one beneath it.
        const bool isAtBothEnds =
            item->property("atYBeginning").toBool() && item->property("atYEnd").toBool();
        return isFlickable(item) && !isAtBothEnds && reaches(*item);
    });
    return topmost == items.rend() ? nullptr : *topmost;
}

QStringList Finger::texts()
{
    frame();
    QStringList texts;
    for (QQuickItem *item : visibleItems()) {
        if (const auto *text = qobject_cast<TextItem *>(item))
            texts.append(text->shownText());
    }
    texts.removeAll(QString());
    return texts;
}

QList<QQuickItem *> Finger::visibleItems() const
{
    QList<QQuickItem *> items;
    collectVisible(*m_window.contentItem(), items);
    return items;
}

// An item covered at its centre is not reached, even if its edges show. A list also counts as
// reached when the tap would land on something inside it.
bool Finger::reaches(const QQuickItem &target) const
{
    const QQuickItem *taker = TapGuard::takerAt(*m_window.contentItem(), centreOf(target));
    return taker && (taker == &target || (isFlickable(&target) && target.isAncestorOf(taker)));
}
