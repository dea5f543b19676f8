#include "com/views/arena/ArenaRewardsLayout.h"

void ArenaRewardsLayout::open(const CallResult &season)
{
    asNum = season["SEASON"].number();
    m.saveGameData("zeva_season_rewards", season["SEASON"].text());
    for (const int place : {1, 2, 3})
        podium.seat(TributeRecord::ofPlace(season, place));
}

#include "moc_ArenaRewardsLayout.cpp"
