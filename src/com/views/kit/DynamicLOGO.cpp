/*
 * Draws the crest named by myData, and draws it again whenever that changes.
 */
#include "com/views/kit/DynamicLOGO.h"

#include "figure/AssetBase.h"

DynamicLOGO::DynamicLOGO(QQuickItem *parent)
    : RasterItem(parent)
{
    setImplicitSize(100, 100);
    connect(this, &DynamicLOGO::myDataChanged, this, &DynamicLOGO::redraw);
}

RasterItem::Raster DynamicLOGO::draw(qreal pixelsPerPoint)
{
    // The size is in real pixels: 100 points at 2 pixels per point ask for 200.
    const QSize pixels = (size() * pixelsPerPoint).toSize();
    if (m_crest.isEmpty() || pixels.isEmpty())
        return {};
    return {AssetBase::getCrest(m_crest, pixels), {}};
}

#include "moc_DynamicLOGO.cpp"
