#pragma once

#include <QQuickItem>

/// The game's surface of 320 by 520 points, scaled to fit its window and centred in it.
class Stage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr QSize designSize{320, 520};

    explicit Stage(QQuickItem *parent = nullptr);

    /// How many of the screen's pixels a point takes in this window.
    static qreal pixelsPerPoint(const QQuickWindow &window);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void fit();
};
