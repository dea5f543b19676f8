#pragma once

#include "platform/Field.h"

#include <QObject>

/// How a badge shows a place in the rankings: a medal for the first three, the number on a
/// roundel for the rest, and a dash for a gladiator who has none.
class RankMark : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RankMark(QObject *parent = nullptr);

    FIELD(double, place)
    FIELD(bool, hasMedal)
    FIELD(QString, picture)
    /// The number on the roundel.
    FIELD(QString, text)
    /// Three figures or more, which take a smaller size to fit.
    FIELD(bool, isLong)
};
