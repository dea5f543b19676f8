#pragma once

#include "ui/RasterItem.h"

#include <QColor>

/// Shows embedded art, named by its path or its base name. An empty name shows nothing.
class Picture : public RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER m_source NOTIFY sourceChanged)
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY lookChanged)
    /// A glow around the picture, outside the item's box if need be; transparent for none.
    Q_PROPERTY(QColor glow MEMBER m_glow NOTIFY lookChanged)
    Q_PROPERTY(qreal glowRadius MEMBER m_glowRadius NOTIFY lookChanged)
public:
    enum Mode {
        Fit,     ///< Centred in the box, with its proportions kept.
        Stretch, ///< Over the whole box.
        Slice,   ///< Over the whole box, its outer quarters unstretched.
    };
    Q_ENUM(Mode)

    explicit Picture(QQuickItem *parent = nullptr);

signals:
    void sourceChanged();
    void lookChanged();

protected:
    Raster draw(qreal pixelsPerPoint) override;
    bool drawsFromCache() const override { return true; }

private:
    QString m_source;
    Mode m_mode = Fit;
    QColor m_glow = Qt::transparent;
    qreal m_glowRadius = 4;
};
