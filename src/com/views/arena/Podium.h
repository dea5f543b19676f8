#pragma once

#include "com/models/ArenaRecords.h"
#include "com/views/kit/Component.h"
#include "com/views/kit/DynamicHEAD.h"

/// The first, second or third place of a season.
class PodiumPlace : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    PodiumPlace(QObject *parent, int rank);

    FIELD(int, place)
    /// Empty while the place has no winner.
    FIELD(QString, name)
    FIELD(bool, hasWinner)
    FIELD(QString, classLine)
    FIELD(QString, fame)
    FIELD(int, tokens)
    FIELD(int, chests)
    CHILD(DynamicHEAD, head)

    void show(const TributeRecord &winner);
    Q_INVOKABLE void view();
};

/// The three best gladiators of a season.
class Podium : public QObject
{
    Q_OBJECT
    QML_VIEW
public:
    using QObject::QObject;

    CHILD(PodiumPlace, first, 1)
    CHILD(PodiumPlace, second, 2)
    CHILD(PodiumPlace, third, 3)

    void seat(const TributeRecord &winner);
};
