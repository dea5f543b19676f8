#pragma once

#include "com/views/gear/ArmoryCardLayout.h"
#include "com/views/kit/RowList.h"

/// A card's face that takes taps.
class CardTile : public ArmoryCardLayout
{
    Q_OBJECT
    QML_VIEW
public:
    using ArmoryCardLayout::ArmoryCardLayout;

    Q_INVOKABLE void tap();
};

/// A tile for every card of the game, in the order of their ids. The tiles are made once, and are
/// only shown or hidden.
class CardGrid : public QObject
{
    Q_OBJECT
    QML_VIEW
public:
    explicit CardGrid(QObject *parent);

    CHILD(RowList, shown)
    /// No tile is shown, and the note that says so stands in their place.
    FIELD(bool, isEmpty, true)

    /// Null for an id that is no card's.
    CardTile *tile(const QString &id) const;
    void fill(const QList<ItemCardRecord> &cards);
    /// Shows the tiles of those cards that are wanted, and hides all others.
    void show(const QList<ItemCardRecord> &cards,
              const std::function<bool(const ItemCardRecord &)> &isWanted);

signals:
    void tapped(const QString &id);

private:
    QList<CardTile *> m_tiles;
};
