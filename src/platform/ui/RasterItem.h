#pragma once

#include <QImage>
#include <QQuickItem>

/// An item that draws itself into an image at the screen's real pixel size, so that it is sharp
/// however the stage is scaled. It draws only while it is visible. Set `smooth` on one that is
/// turned or scaled by an animation.
class RasterItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit RasterItem(QQuickItem *parent = nullptr);

    /// Has draw() called before the next frame in which the item is visible.
    void redraw();

protected:
    struct Raster
    {
        QImage image;
        QPointF origin; ///< Where its top left corner lies, in points.
    };
    virtual Raster draw(qreal pixelsPerPoint) = 0;

    void geometryChange(const QRectF &now, const QRectF &before) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    QImage m_image;
    QRectF m_rect;
    qint64 m_textureKey = 0;
    bool m_stale = true;
};
