#pragma once

#include <QImage>
#include <QQuickItem>

/// An item that draws itself into an image at the screen's real pixel size, so that it is sharp
/// however the stage is scaled. It draws only while it is visible. Set `smooth` on one that is
/// turned or scaled by an animation.
///
/// All the items that a frame polishes are drawn together just before the frame is synchronised:
/// on the thread pool while the GUI thread waits for them, except those whose draw() must stay on
/// the GUI thread (see drawsAnywhere()), which it draws meanwhile.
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
    /// Runs on a thread of the pool while the GUI thread waits, so it may read the item, but must
    /// change nothing that another drawing could read, except through Art.
    virtual Raster draw(qreal pixelsPerPoint) = 0;
    /// Whether draw() may run on the pool; otherwise the GUI thread runs it meanwhile.
    virtual bool drawsAnywhere() const { return true; }
    /// Whether draw() is quick once Art's cache holds its images, so that the GUI thread tries it
    /// first with the cache alone.
    virtual bool drawsFromCache() const { return false; }

    void geometryChange(const QRectF &now, const QRectF &before) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    friend class RasterBatch;
    void take(const Raster &raster, qreal pixelsPerPoint);

    QImage m_image;
    QRectF m_rect;
    qint64 m_textureKey = 0;
    bool m_stale = true;
};
