#pragma once

#include "com/models/NewsRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/RowList.h"

#include <QColor>

/// A post on a board. On a request to join, an officer can give the answer.
class TribuneLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    TribuneLayout(QObject *parent, const NewsPostRecord &post);

    /// The sender.
    FIELD(QString, attackerID)
    /// "Post from Crixus".
    FIELD(QString, postName)
    /// The sender's name, on a line that a player wrote.
    FIELD(QString, title)
    FIELD(QString, desc)
    FIELD(QString, time)
    FIELD(QString, icon)
    FIELD(QColor, clr)
    FIELD(QColor, clrFont)
    FIELD(bool, outlined)
    FIELD(bool, viewable)
    FIELD(bool, isRequest)
    CHILD(DynamicSQ, bttnAccept, "ACCEPT")
    CHILD(DynamicSQ, bttnReject, "REJECT", "red")

    Q_INVOKABLE void view();
    /// Challenges the sender in the tabbed arena.
    void attack();

private:
    void takeStyle(const QString &category);
    void join(const QString &decision);
    void onDecision(const CallResult &reply);

    QString newsID;
    CallNode CN{this};
};

/// The posts of a board, in the server's order.
class NewsBoard : public RowList
{
    Q_OBJECT
    QML_VIEW
public:
    using RowList::RowList;

    /// Shows the posts of a reply, which makes them read.
    void loadNews(const CallResult &reply);
};
