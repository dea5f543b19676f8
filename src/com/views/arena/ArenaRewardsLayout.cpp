#include "com/views/arena/ArenaRewardsLayout.h"

#include "com/views/kit/Format.h"

ArenaRewardsLayout::ArenaRewardsLayout(QObject *parent)
    : Overlay(parent)
{
    titleText.setBinding([this] { return "Champions of Season " + Format::amount(asNum); });
}

void ArenaRewardsLayout::open(const CallResult &season)
{
    asNum = season["SEASON"].number();
    m.saveGameData("zeva_season_rewards", season["SEASON"].text());
    for (const int place : {1, 2, 3})
        podium.seat(TributeRecord::ofPlace(season, place));
}

#include "moc_ArenaRewardsLayout.cpp"
