#pragma once

#include "com/views/kit/Component.h"

#include <QColor>

/// One reward on offer, read from a text such as "type:wood,amt:5,rarity:unco".
struct SatchelReward
{
    explicit SatchelReward(const QString &chest);

    QString kind;
    QString amount;
    QString rarity;

    QString picture() const;
    /// How the server is told that it was taken.
    QString takenEntry() const;
};

/// One satchel of the picker.
class SackLayout2 : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    SackLayout2(QObject *parent, int satchelNumber);

    FIELD(int, number)
    /// "Satchel 3", by which it is told apart.
    FIELD(QString, satchelName)
    FIELD(bool, used)
    FIELD(QString, rewardsItem)
    FIELD(QString, amount)
    FIELD(QColor, glow)
    /// Whether a tap opens it: it is on offer and still shut.
    FIELD(bool, takesTap)
    /// Whether its box is drawn in full rather than faded: on offer, or opened.
    FIELD(bool, lit)

    void resetLayout();
    void open(const SatchelReward &reward);

signals:
    void tapped();
};
