#pragma once

#include "ui/RasterItem.h"
#include "ui/clip/ClipHost.h"

#include <QPointer>

/// Shows the clip of a host, fitted to this item and centred in it, and animates it while the item
/// is visible; an ambient clip, only while the player is at the game too. Unless the layout sizes
/// it, the item is as large as the clip.
class ClipView : public RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ClipHost *host READ host WRITE setHost NOTIFY hostChanged)
public:
    explicit ClipView(QQuickItem *parent = nullptr);

    ClipHost *host() const { return m_host; }
    void setHost(ClipHost *host);

signals:
    void hostChanged();

protected:
    Raster draw(qreal pixelsPerPoint) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    Clip *clipShown() const;
    void onClipChanged();
    bool animating() const;
    void awaitTick();

    QPointer<ClipHost> m_host;
    /// The clip for which a tick is due.
    QPointer<Clip> m_awaiting;
};
