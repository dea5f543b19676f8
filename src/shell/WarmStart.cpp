#include "shell/WarmStart.h"

#include "platform/Platform.h"
#include "platform/ui/Art.h"
#include "shell/ZEVA.h"

#include <QQuickWindow>

namespace {

const QString storeKey = "zeva_warm_art";
constexpr int largestSide = 4096;

} // namespace

WarmStart::WarmStart()
{
    // Each entry is "name@widthxheight"; what is not embedded art, or not a sane size, is passed
    // over.
    for (const QString &entry : platform().store->read(storeKey).split(' ', Qt::SkipEmptyParts)) {
        const QString name = entry.section('@', 0, 0);
        const QStringList sides = entry.section('@', 1).split('x');
        const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
        if (Art::exists(name) && !size.isEmpty() && size.width() <= largestSide
            && size.height() <= largestSide)
            Art::prefetch(name, size);
    }
    Art::startJournal();
}

void WarmStart::watch(QQuickWindow &window, ZEVA &app)
{
    connect(&window, &QQuickWindow::afterRendering, this, [this, &app] {
        if (*app.vn.shown) {
            disconnect();
            // Not in the midst of drawing the frame.
            QMetaObject::invokeMethod(this, &WarmStart::finish, Qt::QueuedConnection);
        }
    });
}

void WarmStart::finish()
{
    const QString drawn = Art::stopJournal().join(' ');
    if (drawn != platform().store->read(storeKey))
        guarded([&drawn] { platform().store->write({{storeKey, drawn}}); });
}
