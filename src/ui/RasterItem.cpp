/*
 * Shows images that subclasses draw at the window's pixel scale. A change marks the item stale and
 * asks for a polish, which queues it in the batch. Just before the scene graph synchronizes, the
 * batch draws all that is queued and hands each result to take(). From there updatePaintNode()
 * makes a texture of it in the same frame.
 */
#include "ui/RasterItem.h"

#include "ui/Art.h"
#include "ui/Stage.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSemaphore>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

/// The items that a frame polished, drawn together while the GUI thread waits.
class RasterBatch : public QObject
{
public:
    static RasterBatch &instance()
    {
        static RasterBatch batch;
        return batch;
    }

    void add(RasterItem &item, qreal pixelsPerPoint)
    {
        m_waiting.push_back({&item, pixelsPerPoint, item.width() * item.height()});
        // Direct, so that the drawing is over before the signal returns and the frame goes on; a
        // queued call would come too late. Unique, since each item added would otherwise connect
        // its window again.
        connect(item.window(), &QQuickWindow::beforeSynchronizing, this, &RasterBatch::draw,
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
    }

private:
    struct Waiting
    {
        // Turns null if the item is destroyed between its polish and the frame, hence the test in
        // each loop below.
        QPointer<RasterItem> item;
        qreal pixelsPerPoint;
        qreal area;
        RasterItem::Raster raster;
        bool drawn = false;
    };

    void draw()
    {
        std::vector<Waiting> batch;
        batch.swap(m_waiting);
        // The largest first, so that the small ones fill in beside them.
        std::ranges::stable_sort(batch, std::greater{}, &Waiting::area);

        QSemaphore done;
        int started = 0;
        // Cached pictures are quick to fetch, so they are tried here without the pool. Where one
        // is missing, the half-done raster is overwritten by a later loop.
        for (Waiting &waiting : batch) {
            if (waiting.item && waiting.item->drawsFromCache() && Art::fromCacheAlone([&] {
                    waiting.raster = waiting.item->draw(waiting.pixelsPerPoint);
                }))
                waiting.drawn = true;
        }
        for (Waiting &waiting : batch) {
            if (waiting.item && !waiting.drawn && waiting.item->drawsAnywhere()) {
                // The job refers to locals of this function. That holds because `batch` does not
                // grow any more and the semaphore below waits for each job started.
                QThreadPool::globalInstance()->start([&waiting, &done] {
                    waiting.raster = waiting.item->draw(waiting.pixelsPerPoint);
                    done.release();
                });
                ++started;
            }
        }
        // Comes after the pool has its jobs, so that both work side by side.
        for (Waiting &waiting : batch) {
            if (waiting.item && !waiting.item->drawsAnywhere())
                waiting.raster = waiting.item->draw(waiting.pixelsPerPoint);
        }
        done.acquire(started);
        if (started > 0)
            giveBackFreedMemory();

        for (const Waiting &waiting : batch) {
            if (waiting.item)
                waiting.item->take(waiting.raster, waiting.pixelsPerPoint);
        }
    }

    /// Each thread of the pool parses the art in a heap of its own, which keeps what it freed.
    void giveBackFreedMemory()
    {
#ifdef __GLIBC__
        // While one trim is pending, further frames do not queue another.
        if (!m_trimming.exchange(true)) {
            QThreadPool::globalInstance()->start([this] {
                malloc_trim(0);
                m_trimming = false;
            });
        }
#endif
    }

    std::vector<Waiting> m_waiting;
    std::atomic<bool> m_trimming = false;
};

RasterItem::RasterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setSmooth(false);
    polish();
}

void RasterItem::redraw()
{
    // Set for a hidden item too, so that itemChange() can catch up once it is shown.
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
    // A mere move keeps the image.
    if (now.size() != before.size())
        redraw();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && m_stale)
        redraw();
}

void RasterItem::updatePolish()
{
    const qreal scale = window() ? Stage::pixelsPerPoint(*window()) : 0;
    // Returning here leaves the item stale, so a later polish can still draw it, for instance once
    // it has a window.
    if (!m_stale || !isVisible() || scale <= 0)
        return;
    m_stale = false;
    RasterBatch::instance().add(*this, scale);
}

void RasterItem::take(const Raster &raster, qreal pixelsPerPoint)
{
    // From pixels back to points: 300 pixels at 1.5 per point cover 200.
    const QRectF rect(raster.origin, QSizeF(raster.image.size()) / pixelsPerPoint);
    // Equal cache keys mean the same image, as when the cache gives it again, so no repaint is
    // asked for.
    if (raster.image.cacheKey() != m_image.cacheKey() || rect != m_rect) {
        m_image = raster.image;
        m_rect = rect;
        update();
    }
}

QSGNode *RasterItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_image.isNull()) {
        // The node belongs to this function once passed in; returning null without deleting it
        // would leak it.
        delete old;
        return nullptr;
    }
    auto *node = old ? static_cast<QSGImageNode *>(old) : window()->createImageNode();
    // A texture is uploaded for a new node or a new image, not for a mere change of place.
    if (!old || m_textureKey != m_image.cacheKey()) {
        m_textureKey = m_image.cacheKey();
        node->setTexture(window()->createTextureFromImage(m_image));
        // The node then deletes the texture, which nothing else here keeps.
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
