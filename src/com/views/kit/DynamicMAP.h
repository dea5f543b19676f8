#pragma once

#include "com/views/kit/Component.h"

/// A treasure map, with the pieces that the gladiator held when its colour was last set.
class DynamicMAP : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    static constexpr int piecesOfAMap = 5;

    explicit DynamicMAP(QObject *parent, const QString &colour = "purple");

    FIELD(QString, map)
    /// "purple map".
    FIELD(QString, caption)
    /// The colour as a strip of maps writes it under the map: "PURPLE".
    FIELD(QString, colourTitle)
    /// The pictures of the pieces that are held.
    FIELD(QStringList, pieces)
    /// True stops the fade on a tap.
    FIELD(bool, clickOff)

    void setMap(const QString &colour);
    /// How many of piece 1 to 5 are held.
    double map_piece(int piece) const { return toNumber(m_counts.value(piece)); }

signals:
    void tapped();

private:
    QStringList m_counts;
};
