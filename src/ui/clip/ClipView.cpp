/*
 * Draws the host's clip and drives its animation. A new host, a new clip or a changed look arrives
 * in onClipChanged(), which updates the implicit size, redraws and asks for a tick. Each tick asks
 * for the next, so the chain ends once the clip is hidden, still or at rest, and a change, renewed
 * visibility or regained attention starts it again.
 */
#include "ui/clip/ClipView.h"

#include "platform/Platform.h"
#include "ui/Attention.h"
#include "ui/clip/ClipPainter.h"

ClipView::ClipView(QQuickItem *parent)
    : RasterItem(parent)
{
    connect(&Attention::instance(), &Attention::regained, this, &ClipView::awaitTick);
}

void ClipView::setHost(ClipHost *host)
{
    if (host == m_host)
        return;
    if (m_host)
        m_host->disconnect(this);
    m_host = host;
    if (host)
        connect(host, &ClipHost::changed, this, &ClipView::onClipChanged);
    onClipChanged();
    emit hostChanged();
}

Clip *ClipView::clipShown() const
{
    Clip *clip = m_host ? m_host->clip() : nullptr;
    return clip && clip->visible() && !clip->canvas().isEmpty() ? clip : nullptr;
}

void ClipView::onClipChanged()
{
    const Clip *clip = clipShown();
    setImplicitSize(clip ? clip->width() : 0, clip ? clip->height() : 0);
    redraw();
    awaitTick();
}

void ClipView::itemChange(ItemChange change, const ItemChangeData &data)
{
    RasterItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        awaitTick();
}

bool ClipView::animating() const
{
    return isVisible() && clipShown() && clipShown()->pace() > 0ms;
}

void ClipView::awaitTick()
{
    // tick() may emit changed(), which leads back here; without the second check each change would
    // start one more timer for the same clip.
    if (!animating() || m_awaiting == clipShown())
        return;
    m_awaiting = clipShown();
    platform().clock->after(m_awaiting->pace(), this, [this, clip = m_awaiting] {
        if (clip != m_awaiting)
            return;
        // Cleared before tick(), so that the next wait can begin.
        m_awaiting = nullptr;
        if (clip != clipShown() || !animating())
            return awaitTick();
        // Its next tick comes a whole pace after the player is back.
        if (clip->ambient() && !Attention::instance().held())
            return clip->rest();
        clip->tick();
        awaitTick();
    });
}

RasterItem::Raster ClipView::draw(qreal pixelsPerPoint)
{
    const Clip *clip = clipShown();
    if (!clip)
        return {};
    const QSizeF canvas = clip->canvas().size();
    const double scale = std::min(width() / canvas.width(), height() / canvas.height());
    // A canvas of 100 by 100 with a bleed of 10, in an item of 200 by 100, takes 120 points; the
    // margins are 40 and -10, so the bleed reaches beyond the item.
    const QSizeF points = paintedArea(*clip).size() * scale;
    const QSizeF margin = (size() - points) / 2;
    return {paintClip(*clip, (points * pixelsPerPoint).toSize(), pixelsPerPoint),
            {margin.width(), margin.height()}};
}
