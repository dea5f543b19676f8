/*
 * Turns what draw() paints into a scene graph image node. redraw() marks the image stale and
 * requests a polish, updatePolish() draws it at the window's pixel scale, and updatePaintNode()
 * uploads it as a texture if it has changed. Staleness outlasts the time an item is hidden, so the
 * drawing is made up for when it appears.
 */
#include "platform/ui/RasterItem.h"

#include "platform/ui/Stage.h"

#include <QQuickWindow>
#include <QSGImageNode>

RasterItem::RasterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setSmooth(false);
    polish();
}

void RasterItem::redraw()
{
    m_stale = true;
    if (isVisible()) {
        polish();
        // Asked for only while polishing, the update would bring on a second, empty frame.
        update();
    }
}

void RasterItem::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        redraw();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // While hidden, redraw() only set the mark; this requests the polish that it left out.
    if (change == ItemVisibleHasChanged && m_stale)
        redraw();
}

void RasterItem::updatePolish()
{
    const qreal scale = window() ? Stage::pixelsPerPoint(*window()) : 0;
    if (!m_stale || !isVisible() || scale <= 0)
        return;
    m_stale = false;

    const Raster raster = draw(scale);
    // An image 300 pixels wide at a scale of 1.5 covers 200 points.
    const QRectF rect(raster.origin, QSizeF(raster.image.size()) / scale);
    if (raster.image.cacheKey() != m_image.cacheKey() || rect != m_rect) {
        m_image = raster.image;
        m_rect = rect;
        update();
    }
}

QSGNode *RasterItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_image.isNull()) {
        delete old;
        return nullptr;
    }
    auto *node = old ? static_cast<QSGImageNode *>(old) : window()->createImageNode();
    // A new node has no texture yet, so it needs one even if the image is the same as before.
    if (!old || m_textureKey != m_image.cacheKey()) {
        m_textureKey = m_image.cacheKey();
        node->setTexture(window()->createTextureFromImage(m_image));
        node->setOwnsTexture(true);
        node->setSourceRect(m_image.rect());
    }
    // Each setter has the node repainted, changed or not.
    if (node->rect() != m_rect)
        node->setRect(m_rect);
    const auto filtering = smooth() ? QSGTexture::Linear : QSGTexture::Nearest;
    if (node->filtering() != filtering)
        node->setFiltering(filtering);
    return node;
}

#include "moc_RasterItem.cpp"
