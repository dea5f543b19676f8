#pragma once

#include "com/models/LudusRecords.h"
#include "com/views/kit/DynamicHEAD.h"
#include "com/views/kit/RowList.h"

/// A member's row.
class LudusMemberLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    LudusMemberLayout(QObject *parent, const LudusMemberRecord &member, LudusRole role);

    FIELD(QString, gladiatorname)
    FIELD(QString, ludusrank)
    FIELD(QColor, ludusrankColor)
    FIELD(QString, fameLbl)
    FIELD(QString, donations)
    FIELD(double, rank)
    /// "#12".
    FIELD(QString, rankTxt)
    /// "View Crixus", the name of the button that shows the gladiator.
    FIELD(QString, viewName)
    CHILD(DynamicHEAD, head)

    Q_INVOKABLE void view();
};

/// The members of a ludus, in the server's order.
class MemberList : public RowList
{
    Q_OBJECT
    QML_VIEW
public:
    using RowList::RowList;

    void showMembers(const LudusDetailsRecord &ludus, const QList<LudusMemberRecord> &members);
};
