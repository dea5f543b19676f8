/*
 * Orders the gladiators by fame, lists them for the ranks and the arena, and turns one season into
 * the next. ranksAbove is the one ordering behind ranking, rankOf and primusOf, so a place in the
 * list and a rank shown elsewhere agree. closeSeasonIfDue takes the standings once, then records
 * the winners, pays the prizes, halves all fame and sets the next end, in that order. The realm's
 * winners are kept newest season first, and lastSeasonRecord depends on that.
 */
#include "server/features/Rankings.h"

#include "com/models/rules/Fights.h"
#include "server/features/Boards.h"
#include "server/features/Growth.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

#include <QDate>
#include <QDateTime>

namespace server {
namespace {

constexpr qsizetype firstBatch = 100;
constexpr qsizetype laterBatch = 25;
constexpr qsizetype opponentsListed = 12;
constexpr int podiumSize = 3;
constexpr int seasonDays = 28;

// Fame is negated so that more of it sorts first, while a lower id wins a tie: with 500 fame each,
// id 4 stands above id 9, and both stand above id 2 with 300.
bool ranksAbove(const Gladiator *one, const Gladiator *other)
{
    return std::pair(-one->fame, one->id) < std::pair(-other->fame, other->id);
}

Rows rankingRows(const World &world, qsizetype from, qsizetype count)
{
    return rowsOf(ranking(world).mid(from, count), [](const Gladiator *gladiator) {
        return Record{{"name", gladiator->name},     {"fame", gladiator->fame},
                      {"level", gladiator->level},   {"clss", gladiator->gladiatorClass},
                      {"avatar", gladiator->avatar}, {"gender", gladiator->gender}};
    });
}

Rows topRanks(Call &call)
{
    return rankingRows(call.world, 0, firstBatch);
}

// The count of rows already loaded is the index of the next one, so 100 gives places 101 to 125.
// Past the end the list is empty.
Rows furtherRanks(Call &call, Amount loaded)
{
    return rankingRows(call.world, loaded, laterBatch);
}

// An unknown name is answered with a record of one field instead of a refusal.
Record profile(Call &call, const QString &name)
{
    const Gladiator *gladiator = call.world.gladiators.find(name.trimmed());
    return gladiator ? gladiatorRecord(call, settled(call, *gladiator)) : Record{{"upd_name", ""}};
}

// Vigor is read from what settled returns, the other fields from the gladiator as stored. The rank
// goes through all gladiators again for each row, so this is meant for short lists.
Record opponentRecord(const Call &call, const Gladiator &opponent, bool marked)
{
    return {
        {"id", opponent.id},
        {"name", opponent.name},
        {"title", opponent.title},
        {"level", opponent.level},
        {"ludus", opponent.ludus},
        {"ludusBanner", crestOf(call.world, opponent)},
        {"fame", opponent.fame},
        {"rank", rankOf(call.world, opponent)},
        {"vigor", settled(call, opponent).vigor.value},
        {"vigor_max", opponent.vigor.max},
        {"avatar", opponent.avatar},
        {"gender", opponent.gender},
        {"classtype", opponent.gladiatorClass},
        {"marked", marked ? "true" : "false"},
    };
}

Rows listOpponents(Call &call, Amount level, const QString &marks)
{
    // The level is cut down while it is still an Amount, so a huge number cannot overflow the int:
    // 5000000000 becomes 1000, which still lists those of the highest levels.
    constexpr Amount beyondAnyone = 1000;
    return opponentRows(call, int(std::min(level, beyondAnyone)),
                        marks.split(u',').mid(0, rules::mostMarks));
}

Rows listTutor(Call &call)
{
    // The tutor must be in the world, as the search result is used unchecked.
    const Gladiator &tutor = *call.world.gladiators.find(content().rivals.tutor);
    return {opponentRecord(call, tutor, false)};
}

Rows listWinners(Call &call)
{
    return rowsOf(call.world.realm().winners, [](const Winner &winner) {
        return Record{{"season", winner.season}, {"place", winner.place},
                      {"name", winner.name},     {"fame", winner.fame},
                      {"avatar", winner.avatar}, {"clss", winner.gladiatorClass}};
    });
}

void payPrize(Call &call, Gladiator &gladiator, int place, const rules::SeasonPrize &prize)
{
    gladiator.tokens += prize.tokens;
    gladiator.chests[Rarity::Rare] += prize.chests;
    notify(call, gladiator,
           {.category = "good",
            .html = QString("You ended the season in place %1, and won %2 tokens and %3 chests!")
                        .arg(place)
                        .arg(prize.tokens)
                        .arg(prize.chests)});
}

} // namespace

QList<const Gladiator *> ranking(const World &world)
{
    QList<const Gladiator *> all = world.gladiators.all();
    std::sort(all.begin(), all.end(), ranksAbove);
    return all;
}

// One more than the number of gladiators ahead, so with two ahead the rank is 3.
qsizetype rankOf(const World &world, const Gladiator &gladiator)
{
    const auto isAhead = [&](const Gladiator &other) { return ranksAbove(&other, &gladiator); };
    return world.gladiators.where(isAhead).size() + 1;
}

// The world must hold at least one gladiator. One pass finds the first without sorting, and the
// reference is to the gladiator in the world, not to the temporary list.
const Gladiator &primusOf(const World &world)
{
    return *std::ranges::min(world.gladiators.all(), ranksAbove);
}

QList<const Gladiator *> nearestInLevel(const World &world, int level)
{
    QList<const Gladiator *> all =
        world.gladiators.where([](const Gladiator &gladiator) { return gladiator.level > 0; });
    // At equal distance the lower level comes first, then the lower id. For level 10, a gladiator
    // of level 9 is listed before one of level 11.
    const auto distance = [level](const Gladiator *gladiator) {
        return std::tuple(std::abs(gladiator->level - level), gladiator->level, gladiator->id);
    };
    std::sort(all.begin(), all.end(), [&](const Gladiator *one, const Gladiator *other) {
        return distance(one) < distance(other);
    });
    return all;
}

Rows opponentRows(const Call &call, int level, const QStringList &marks)
{
    // Marked gladiators come on top of the twelve nearest, unless they are already among them, and
    // names that are not found are skipped. Each goes to the front, so marks "A,B" put B before A.
    QList<const Gladiator *> opponents = nearestInLevel(call.world, level).mid(0, opponentsListed);
    for (const QString &name : marks) {
        const Gladiator *marked = call.world.gladiators.find(name);
        if (marked && !opponents.contains(marked))
            opponents.prepend(marked);
    }
    // Each entry is a list of one row.
    return rowsOf(opponents, [&](const Gladiator *opponent) {
        return Rows{opponentRecord(call, *opponent, marks.contains(opponent->name))};
    });
}

Record lastSeasonRecord(const World &world)
{
    // The first three entries are the last season's podium, thanks to the order in which
    // recordWinners adds them. With no winners yet, value(0) below yields a default entry and the
    // other fields stay empty.
    const QList<Winner> podium = world.realm().winners.mid(0, podiumSize);
    const auto byPlace = [&](auto Winner::*field) {
        Record places;
        for (const Winner &winner : podium)
            places[QString::number(winner.place)] = winner.*field;
        return places;
    };
    return {
        {"SEASON", podium.value(0).season}, {"PLACE", byPlace(&Winner::name)},
        {"LEVEL", byPlace(&Winner::level)}, {"CLASS", byPlace(&Winner::gladiatorClass)},
        {"FAME", byPlace(&Winner::fame)},   {"AVATAR", byPlace(&Winner::avatar)},
    };
}

void recordWinners(Realm &realm, const QList<const Gladiator *> &podium)
{
    // Counts down because each entry goes to the front: adding 3, 2 and 1 leaves them as 1, 2, 3,
    // ahead of older seasons. The list passed in must hold at least three gladiators.
    for (int place = podiumSize; place >= 1; --place) {
        const Gladiator &winner = *podium.at(place - 1);
        realm.winners.prepend({realm.season, place, winner.name, winner.gladiatorClass,
                               winner.avatar, winner.level, winner.fame});
    }
    // Raised last, so the winners are filed under the season they won.
    ++realm.season;
}

// The season ends at the start of a day, 28 days after today, and not 28 times 24 hours from this
// moment.
void beginSeason(Call &call)
{
    call.world.editRealm().seasonEnds =
        QDate::fromJulianDay(call.today() + seasonDays).startOfDay().toSecsSinceEpoch();
}

void closeSeasonIfDue(Call &call)
{
    if (call.now < call.world.realm().seasonEnds)
        return;
    // Must come before the fame is halved, or winners would be recorded with half of what they won
    // by. However many seasons' time has passed, one is closed, and the next is counted from
    // today.
    const QList<const Gladiator *> standings = ranking(call.world);
    recordWinners(call.world.editRealm(), standings);
    for (const rules::SeasonPrize &prize : rules::seasonPrizes) {
        // Both ends are included, so a prize for places 4 to 6 is paid three times. The standings
        // must reach down to the last place that has a prize.
        for (int place = prize.firstPlace; place <= prize.lastPlace; ++place)
            payPrize(call, call.world.gladiators.edit(standings.at(place - 1)->name), place, prize);
    }
    // Whole numbers are halved downwards, so 101 and 100 both become 50, and from then on the
    // lower id ranks first of the two.
    for (const Gladiator *gladiator : standings)
        call.world.gladiators.edit(gladiator->name).fame /= 2;
    say(call, gameSender, "A new season begins. All hail " + standings.first()->name + "!");
    beginSeason(call);
}

Procedures rankingProcedures()
{
    return {
        {"getRanksAll", topRanks},
        {"getRanksLazy", furtherRanks},
        {"getGladiatorData_forge2", profile},
        {"setArena", listOpponents},
        {"setArenaTutorial", listTutor},
        {"getTributes", listWinners},
    };
}

} // namespace server
