#pragma once

#include "com/models/TrainingRecords.h"
#include "com/views/kit/DynamicSQ.h"

/// The row of one kind of follower. It is hidden until a record fills it.
class FollowerActiveLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    FollowerActiveLayout(QObject *parent, const QString &name, const QString &picture);

    FIELD(QString, followerName)
    FIELD(QString, followerImage)
    // The names of its buttons: "Attract Slaves".
    FIELD(QString, disownName)
    FIELD(QString, attractName)
    FIELD(QString, ownedLbl)
    FIELD(QString, costLabel)
    FIELD(QString, bonus1)
    FIELD(QString, notes)
    FIELD(bool, paidInCoin, true)
    CHILD(DynamicSQ, bttnRecruit, "ATTRACT")
    CHILD(DynamicSQ, bttnDisband, "DISOWN", "red")

    void fill(const FollowerRecord &kind, double owned);

private:
    void recruit();
    void disband();
    FollowerChoice choice() const;

    QString myID;
    double myCost = 0;
};
