/*
 * Builds the rankings in two stages: loadRanks() appends the first hundred rows, then chkScroll()
 * has further batches fetched one at a time. While ranks are listed, the last element is either a
 * StubBlock or the MoreRanksNote, and the code relies on this when it removes the last element
 * unseen.
 */
#include "com/views/arena/RankingList.h"

#include "com/views/kit/ListParts.h"
#include "com/views/kit/Theme.h"

namespace {

constexpr int firstRanks = 100;
constexpr int honouredRanks = 10;
constexpr double headScale = 0.09;

QString honourOf(int rank)
{
    static const QStringList swords{"Primus Palus - The First Sword",
                                    "Secundus Palus - The Second Sword",
                                    "Tertius Palus - The Third Sword"};
    // Ranks 1 to 3 take the titles at index 0 to 2; the other honoured ranks, 4 to 10, fall back
    // to the default.
    return swords.value(rank - 1, "Veterani");
}

} // namespace

RanksLayout::RanksLayout(QObject *parent, const RankingRecord &record, int place, bool withPortrait)
    : Component(parent)
{
    rank = place;
    gladiatorname = record.name;
    gladiatorclass = record.classLine();
    fame = record.fame;
    isPlayer = record.name == *m.gladiatorName;
    nameColor = isPlayer ? Theme::softGreen : Theme::gold;
    if (withPortrait) {
        auto *portrait = new DynamicHEAD(this);
        portrait->myS = headScale;
        portrait->show({record.name, record.clss, record.avatar, record.gender, 0, 0, isPlayer});
        head = portrait;
    }
    hasPortrait = withPortrait;
}

void RanksLayout::view()
{
    shell().showEnemy(gladiatorname);
}

RankingList::RankingList(QObject *parent, RowList &list)
    : QObject(parent)
    , m_list(list)
{
}

void RankingList::loadRanks(const CallResult &reply)
{
    stop();
    ranksLoaded = 0;
    for (const RankingRecord &row : rowsOf<RankingRecord>(reply).mid(0, firstRanks)) {
        const bool isHonoured = ++ranksLoaded <= honouredRanks;
        if (isHonoured)
            m_list.add<HeaderBarLayout>(honourOf(ranksLoaded));
        m_list.add<RanksLayout>(row, ranksLoaded, isHonoured);
    }
    m_mayHaveMore = true;
    endList();
}

void RankingList::stop()
{
    // Dropping the node drops the reply it waits for. The list is left alone, so a MoreRanksNote
    // may still stand in it.
    m_batchNode.reset();
    m_mayHaveMore = false;
    callLazy = false;
}

void RankingList::chkScroll(int lastInView)
{
    // The index counts the headers too, which gives the batch a dozen rows' head start.
    if (m_mayHaveMore && !callLazy && lastInView >= ranksLoaded)
        lazyLoadMore();
}

void RankingList::lazyLoadMore()
{
    callLazy = true;
    // The closing StubBlock makes way for the note. With no ranks loaded, endList() added no
    // block, and this would take out an element that belongs to the screen.
    if (ranksLoaded > 0)
        m_list.remove(m_list.count() - 1);
    m_list.add<MoreRanksNote>();

    CallNode &node = m_batchNode.emplace(this);
    node.once(this, &RankingList::loadLazyRanks);
    // A call without an answer counts as an empty batch: the note goes away and no further batch
    // is asked for.
    connect(&node, &CallNode::unanswered, this, [this] { loadLazyRanks({}); });
    node.sendCall(remote::getRanksLazy, double(ranksLoaded));
}

void RankingList::loadLazyRanks(const CallResult &batch)
{
    m_list.remove(m_list.count() - 1);
    const QList<RankingRecord> rows = rowsOf<RankingRecord>(batch);
    for (const RankingRecord &row : rows)
        m_list.add<RanksLayout>(row, ++ranksLoaded, false);
    m_mayHaveMore = !rows.isEmpty();
    endList();
    // Cleared last, so that a chkScroll() call made while the rows go in cannot start another
    // batch and replace the node whose reply is being handled.
    callLazy = false;
}

void RankingList::endList()
{
    if (ranksLoaded > 0)
        m_list.add<StubBlock>();
}

#include "moc_RankingList.cpp"
