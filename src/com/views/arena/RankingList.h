#pragma once

#include "com/models/ArenaRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicHEAD.h"
#include "com/views/kit/RowList.h"

/// One gladiator of the rankings.
class RanksLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    RanksLayout(QObject *parent, const RankingRecord &record, int place, bool withPortrait);

    FIELD(int, rank)
    FIELD(QString, gladiatorname)
    FIELD(QString, gladiatorclass)
    FIELD(QString, fame)
    FIELD(bool, isPlayer)
    /// The player's own name stands out.
    FIELD(QColor, nameColor)
    /// Null for a row without a portrait.
    FIELD(DynamicHEAD *, head)
    FIELD(bool, hasPortrait)

    Q_INVOKABLE void view();
};

/// Ends the rankings while more of them are on their way.
class MoreRanksNote : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;
};

/// Puts the rankings at the end of a screen's list, and fetches more as the player nears the end.
class RankingList : public QObject
{
    Q_OBJECT
    QML_VIEW
public:
    RankingList(QObject *parent, RowList &list);

    /// A batch is on its way.
    FIELD(bool, callLazy)

    /// Appends the top of the rankings, from rank 1.
    void loadRanks(const CallResult &reply);
    /// The list is about to show something else: no batch is asked for or taken any more.
    void stop();
    /// The layout tells the index of the last element in view.
    Q_INVOKABLE void chkScroll(int lastInView);

private:
    void lazyLoadMore();
    void loadLazyRanks(const CallResult &batch);
    void endList();

    RowList &m_list;
    /// Its own node, so that a batch and the screen's calls never get each other's replies.
    std::optional<CallNode> m_batchNode;
    int ranksLoaded = 0;
    bool m_mayHaveMore = false;
};
