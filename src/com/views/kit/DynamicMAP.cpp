/*
 * Turns the Model's counts for one colour into the pictures of the pieces held.
 */
#include "com/views/kit/DynamicMAP.h"

DynamicMAP::DynamicMAP(QObject *parent, const QString &colour)
    : Component(parent)
{
    caption.setBinding([this] { return map + " map"; });
    colourTitle.setBinding([this] { return map->toUpper(); });
    setMap(colour);
}

void DynamicMAP::setMap(const QString &colour)
{
    map = colour;
    const ModelField<QStringList> *entry = m.mapOfColour(colour);
    // This is a copy, so a later change in the Model shows after another setMap.
    m_counts = entry ? entry->value() : QStringList();

    QStringList held;
    // Pieces count from 1 and index m_counts directly, so its entry 0 is no piece.
    for (int piece = 1; piece <= piecesOfAMap; ++piece) {
        if (map_piece(piece) > 0)
            held.append(QString("assets/images/qd/maps/%1_%2.png").arg(colour).arg(piece));
    }
    pieces = held;
}

#include "moc_DynamicMAP.cpp"
