/*
 * Turns the item's box from points into pixels, gets the picture for that size from the art's
 * cache and, if a glow is set, a second cached image with the glow around it. A change of source
 * or look asks for a redraw.
 */
#include "ui/Picture.h"

#include "ui/Art.h"
#include "ui/Glow.h"

namespace {

constexpr qreal glowStrength = 2.5;

} // namespace

Picture::Picture(QQuickItem *parent)
    : RasterItem(parent)
{
    connect(this, &Picture::sourceChanged, this, &Picture::redraw);
    connect(this, &Picture::lookChanged, this, &Picture::redraw);
}

RasterItem::Raster Picture::draw(qreal pixelsPerPoint)
{
    if (m_source.isEmpty() || !(width() > 0 && height() > 0))
        return {};
    // A picture of 200 by 100 in a box of 100 by 100 becomes 100 by 50, and its origin below (0,
    // 25).
    const QSizeF points =
        m_mode == Fit ? Art::naturalSize(m_source).scaled(size(), Qt::KeepAspectRatio) : size();
    // Rounded up, so that pictures which lie edge to edge leave no seam.
    const QSize pixels(qCeil(points.width() * pixelsPerPoint),
                       qCeil(points.height() * pixelsPerPoint));
    if (pixels.isEmpty())
        return {};
    const QPointF origin((width() - points.width()) / 2, (height() - points.height()) / 2);
    const QImage image = m_mode == Slice ? Art::sliced(m_source, pixels, pixelsPerPoint)
                                         : Art::image(m_source, pixels);
    if (!m_glow.isValid() || m_glow.alpha() == 0)
        return {image, origin};

    const Glow glow{m_glow, qRound(m_glowRadius * pixelsPerPoint), glowStrength};
    // The strength is constant, so the key can do without it.
    const QString key =
        QString("glow %1 %2 %3").arg(image.cacheKey()).arg(m_glow.rgba()).arg(glow.radius);
    // The glow widens the image by its radius in pixels; moving the origin back by as much in
    // points keeps the picture in place.
    return {Art::cached(key, [&] { return glow.around(image); }),
            origin - QPointF(glow.radius, glow.radius) / pixelsPerPoint};
}

#include "moc_Picture.cpp"
