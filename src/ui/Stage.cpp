/*
 * Keeps the fixed design surface as large as its window allows, and centred. A new window, a
 * change of its width or height, or another device pixel ratio leads to fit(), which then has the
 * raster items inside drawn again, because their images are made for one pixel size.
 */
#include "ui/Stage.h"

#include "ui/RasterItem.h"

#include <QQuickWindow>

namespace {

qreal scaleIn(const QQuickWindow &window)
{
    return std::min(qreal(window.width()) / Stage::designSize.width(),
                    qreal(window.height()) / Stage::designSize.height());
}

void redrawAll(QQuickItem *item)
{
    if (auto *raster = qobject_cast<RasterItem *>(item))
        raster->redraw();
    for (QQuickItem *child : item->childItems())
        redrawAll(child);
}

} // namespace

Stage::Stage(QQuickItem *parent)
    : QQuickItem(parent)
{
    setSize(designSize);
    setTransformOrigin(TopLeft);
    setClip(true);
}

qreal Stage::pixelsPerPoint(const QQuickWindow &window)
{
    return scaleIn(window) * window.effectiveDevicePixelRatio();
}

void Stage::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        connect(data.window, &QWindow::widthChanged, this, &Stage::fit);
        connect(data.window, &QWindow::heightChanged, this, &Stage::fit);
    }
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        fit();
}

void Stage::fit()
{
    if (!window())
        return;
    // A window of 640 by 1200 gives min(2, 2.31) = 2, so x is 0 and y is (1200 - 1040) / 2 = 80.
    setScale(scaleIn(*window()));
    setX(std::floor((window()->width() - width() * scale()) / 2));
    setY(std::floor((window()->height() - height() * scale()) / 2));
    redrawAll(this);
}

#include "moc_Stage.cpp"
