#pragma once

#include "ui/RasterItem.h"

/// A ludus's crest, such as "woodpanel|sack-o-gold". It shows nothing until it is given one.
class DynamicLOGO : public RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString myData MEMBER m_crest NOTIFY myDataChanged)
public:
    explicit DynamicLOGO(QQuickItem *parent = nullptr);

signals:
    void myDataChanged();

protected:
    Raster draw(qreal pixelsPerPoint) override;

private:
    QString m_crest;
};
