/*
 * Lays out the past seasons from the latest down, a panel for each, and then seats the winners on
 * the podium of their season.
 */
#include "com/views/classic/ArenaPastWinnersLayout.h"

#include "com/views/kit/ListParts.h"

namespace {

/// Twenty years of them. The number of the latest season is only the server's word.
constexpr int mostSeasons = 260;

} // namespace

ArenaPastWinnersLayout::ArenaPastWinnersLayout(QObject *parent, int season)
    : Component(parent)
{
    ttl = "Arena season " + QString::number(season) + " results";
}

void listTributes(RowList &list, const CallResult &reply)
{
    list.clear();
    QHash<double, Podium *> podiums;
    const QList<TributeRecord> winners = rowsOf<TributeRecord>(reply);
    // The first row is taken to be of the latest season. At 300 the panels run from 300 down to
    // 41; an empty reply gives 0 and no panels.
    const int latest = winners.isEmpty() ? 0 : toInt(winners.first().season);
    for (int season = latest; season >= 1 && podiums.size() < mostSeasons; --season)
        podiums.insert(season, &list.add<ArenaPastWinnersLayout>(season).podium);

    for (const TributeRecord &winner : winners) {
        // A winner whose season has no panel gets a null pointer here and is left out.
        if (Podium *podium = podiums.value(winner.season))
            podium->seat(winner);
    }
    list.add<StubBlock>();
}

#include "moc_ArenaPastWinnersLayout.cpp"
