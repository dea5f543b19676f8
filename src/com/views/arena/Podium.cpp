/*
 * Seats the season's winners on three places that each know their prize from the start.
 * Podium::seat() picks the place by the winner's own place number, and PodiumPlace::show() fills
 * it in, which flips hasWinner through its binding on the name.
 */
#include "com/views/arena/Podium.h"

#include "com/models/rules/Fights.h"

namespace {

constexpr double headScale = 0.09;

} // namespace

PodiumPlace::PodiumPlace(QObject *parent, int rank)
    : Component(parent)
{
    place = rank;
    const rules::SeasonPrize &prize = rules::seasonPrizes.at(rank - 1);
    tokens = prize.tokens;
    chests = prize.chests;
    head.myS = headScale;
    hasWinner.setBinding([this] { return !name->isEmpty(); });
}

void PodiumPlace::show(const TributeRecord &winner)
{
    name = winner.name;
    classLine = winner.classLine();
    fame = winner.fame;
    // Nameless, because the crown is for the champion of today.
    head.show({{}, winner.clss, winner.avatar, winner.gender});
}

void PodiumPlace::view()
{
    if (!name->isEmpty())
        shell().showEnemy(name);
}

void Podium::seat(const TributeRecord &winner)
{
    const std::array places{&first, &second, &third};
    // Places count from 1 and the array from 0; any place outside 1 to 3 makes at() throw.
    places.at(winner.place - 1)->show(winner);
}

#include "moc_Podium.cpp"
