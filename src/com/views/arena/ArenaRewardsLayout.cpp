/*
 * Fills the season's overlay from the server's record: the title follows asNum, the winners take
 * their seats, and the season's number is saved in the game data.
 */
#include "com/views/arena/ArenaRewardsLayout.h"

#include "com/views/kit/Format.h"

ArenaRewardsLayout::ArenaRewardsLayout(QObject *parent)
    : Overlay(parent)
{
    titleText.setBinding([this] { return "Champions of Season " + Format::amount(asNum); });
}

void ArenaRewardsLayout::open(const CallResult &season)
{
    const ArenaSeasonRecord record(season);
    asNum = record.season;
    m.saveGameData("zeva_season_rewards", toText(record.season));
    for (const TributeRecord &winner : record.podium)
        podium.seat(winner);
}

#include "moc_ArenaRewardsLayout.cpp"
