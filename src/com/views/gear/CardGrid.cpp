/*
 * Keeps one tile per card id and picks which of them stand in the list. Id n lives at index n - 1,
 * so the shown order follows the ids, whatever order the cards come in.
 */
#include "com/views/gear/CardGrid.h"

void CardTile::tap()
{
    // The cast holds because the grid makes its tiles with itself as parent.
    emit static_cast<CardGrid *>(parent())->tapped(myID);
}

CardGrid::CardGrid(QObject *parent)
    : QObject(parent)
    , m_tiles(ItemCardRecord::cardCount)
{
    for (CardTile *&each : m_tiles)
        each = new CardTile(this);
}

CardTile *CardGrid::tile(const QString &id) const
{
    // Text that is no number becomes 0 and so index -1, for which value() gives null.
    return m_tiles.value(qsizetype(id.toInt()) - 1);
}

void CardGrid::fill(const QList<ItemCardRecord> &cards)
{
    for (const ItemCardRecord &card : cards) {
        if (CardTile *face = tile(card.id))
            face->fill(card);
    }
}

void CardGrid::show(const QList<ItemCardRecord> &cards,
                    const std::function<bool(const ItemCardRecord &)> &isWanted)
{
    QList<Component *> rows(m_tiles.size());
    for (const ItemCardRecord &card : cards) {
        CardTile *face = tile(card.id);
        if (!face || !isWanted(card))
            continue;
        // A card may have joined the collection since the grid was filled.
        if (face->myID.isEmpty())
            face->fill(card);
        // Ids 3 and 1 go to places 2 and 0; the null left at place 1 is removed below.
        rows[card.id.toInt() - 1] = face;
    }
    rows.removeAll(nullptr);
    shown.show(rows);
    isEmpty = rows.isEmpty();
}

#include "moc_CardGrid.cpp"
