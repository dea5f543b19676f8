/*
 * Fills a new world with rivals, houses, past winners and chat, driven by foundWorld. The steps
 * build on one another: rivals are enrolled first, with ids and levels rising together, then
 * houses draw their members from them, then past podiums are picked from the ranking, and the chat
 * picks its speakers from the gladiators. The choices are rolled on the dice of the call, so
 * changing the order of the steps also changes which rolls each of them gets.
 */
#include "server/features/Boards.h"
#include "server/features/Cards.h"
#include "server/features/Growth.h"
#include "server/features/Ludi.h"
#include "server/features/Rankings.h"
#include "server/features/Rivals.h"
#include "server/wire/Records.h"

#include <cmath>

namespace server {
namespace {

constexpr int highestLevel = 30;
/// Novices are frail and belong to no ludus, so that a player's first duels can be won.
constexpr int highestNoviceLevel = 2;
constexpr Amount noviceVigor = 80;
constexpr int pastSeasons = 3;

template <class T>
QList<T> shuffled(Dice &dice, QList<T> list)
{
    // Walks back from the end and swaps each place with a random one at or before it, itself
    // included. An empty list starts at index -1 and skips the loop.
    for (qsizetype index = list.size() - 1; index > 0; --index)
        list.swapItemsAt(index, dice.between(0, index));
    return list;
}

QString randomLook(Dice &dice, bool isWoman)
{
    const RivalContent &rivals = content().rivals;
    const auto colour = [&](const QStringList &tints) {
        // Drops the leading character and reads the rest as hexadecimal, so "#402010" becomes
        // 4202512. Text that is not hexadecimal would give 0.
        return dice.pick(tints).mid(1).toInt(nullptr, 16);
    };
    const auto feature = [&](const char *key, int choices) {
        return tuple(key, dice.between(1, choices));
    };
    // Picked once and used twice below, so that hair and beard match.
    const int hair = colour(rivals.hairTints);
    return QStringList{
        feature("hair", 8),
        tuple("hairTint", hair),
        "hairTintMultiplier:0.6",
        feature("faceshape", 6),
        tuple("skinTint", colour(rivals.skinTints)),
        "skinTintMultiplier:0.4",
        feature("facialhair", isWoman ? 1 : 8),
        tuple("beardTint", hair),
        "beardTintMultiplier:0.6",
        feature("brows", 7),
        feature("eyeshape", 7),
        feature("nose", 6),
        feature("mouth", 7),
        feature("skinmods", 9),
        feature("ears", 7),
    }
        .join(u',');
}

void armRival(Dice &dice, Gladiator &rival)
{
    rival.cards.clear();
    rival.equipped.clear();
    // Level 16 gives gear level 14, so the cards considered are those of levels 4 to 14, with a
    // rarity of at most 16 / 8 = 2.
    const int gearLevel = rival.level * 7 / 8;
    const Rarity finest = Rarity(std::min(rival.level / 8, int(Rarity::Rare)));
    for (const QString &area : bodyAreas) {
        const bool isMainHand = area == u"mainhand";
        // Reads 0 until the main hand has been filled. The two-handed check below therefore works
        // only if bodyAreas lists the main hand before the off hand.
        const int held = rival.equipped.value("mainhand");
        // The main hand is always tried. Other areas depend on a roll that improves with level,
        // from 18 at level 1 to 105 at level 30.
        if (!isMainHand && !dice.chance(15 + 3 * rival.level))
            continue;
        if (area == u"offhand" && content().card(held).area == u"twohand")
            continue;
        QList<int> choices;
        for (const Card &card : content().cards) {
            const bool suits =
                card.level <= gearLevel && card.level >= gearLevel - 10 && card.rarity <= finest;
            // Weapons go to the main hand and nothing else does, so a rival never holds a second
            // weapon in the off hand.
            if (suits && card.isWeapon() == isMainHand && fits(card, area))
                choices.append(card.id);
        }
        // An area without a suitable card stays bare.
        if (!choices.isEmpty()) {
            const int id = dice.pick(choices);
            rival.cards[id] = {};
            rival.equipped[area] = id;
        }
    }
}

void enrolRival(Call &call, const QString &name, int level)
{
    Dice &dice = call.dice;
    const bool isWoman = content().rivals.women.contains(name);
    Gladiator &rival = enrol(call, name, isWoman ? "Amazon" : dice.pick(gladiatorClasses.first(3)));
    rival.rival = true;
    rival.avatar = randomLook(dice, isWoman);
    // Level 10 gives a base of 200 + 300 = 500, which the roll then shifts up or down.
    rival.fame = raisedBy(20 * level + 3 * level * level, double(dice.between(-25, 25)));

    // The record is derived from fame so that the two agree: fame 500 gives 35 wins, 1 to 19
    // losses and 4 kills. It must be filled in before raiseToLevel, which awards titles by duels
    // won and kills.
    Tally &tally = rival.tally;
    tally.wins = tally.duelsWon = rival.fame / 14;
    tally.losses = tally.duelsLost = dice.between(1, 2 + tally.wins / 2);
    tally.fights = tally.wins + tally.losses;
    tally.kills = tally.wins / 8;
    tally.deaths = tally.losses / 8;
    raiseToLevel(rival, level);
    // Replaces the title that raiseToLevel left showing, either with none or with a random one of
    // those earned.
    rival.title = dice.chance(50) || rival.titles.isEmpty() ? QString() : dice.pick(rival.titles);

    // They waste a third of their points, which leaves a careful player the edge.
    const Amount points = std::exchange(rival.statPoints, 0) * 2 / 3;
    // Each roll is limited to what the one before left over, and fortitude takes the remainder, so
    // the three shares add up to exactly the points available.
    const Amount strength = dice.between(0, points);
    const Amount quickness = dice.between(0, points - strength);
    rival.stats.strength += strength;
    rival.stats.quickness += quickness;
    rival.stats.fortitude += points - strength - quickness;
    // Must come after raiseToLevel, which raises the maximum and refills the pool. At level 2 it
    // replaces 110 with 80.
    if (level <= highestNoviceLevel)
        rival.vigor.value = rival.vigor.max = noviceVigor;
    // Needs the final level, and throws away the starting kit that enrol handed out.
    armRival(dice, rival);
}

void enrolRivals(Call &call)
{
    const RivalContent &rivals = content().rivals;
    QStringList names = shuffled(call.dice, rivals.men + rivals.women);
    // Ids are handed out in list order, so this place gives the tutor the id tutorId, provided the
    // world starts counting at zero.
    names.insert(tutorId - 1, rivals.tutor);
    // Spreads the levels evenly over the list. With 60 names, the first two are level 1, the next
    // two level 2 and the last two level 30.
    for (qsizetype index = 0; index < names.size(); ++index)
        enrolRival(call, names[index], 1 + int(index * highestLevel / names.size()));
}

void foundHouse(Call &call, const House &house, QList<const Gladiator *> members)
{
    Dice &dice = call.dice;
    const LudusContent &ludi = content().ludus;
    // Higher ids have equal or higher levels, so the strongest member becomes lanista and the next
    // two elders. A house therefore needs at least three members.
    std::sort(members.begin(), members.end(),
              [](const Gladiator *one, const Gladiator *other) { return one->id > other->id; });
    Ludus &ludus = call.world.ludi.put({
        .name = house.name,
        .description = house.description,
        .message = house.motto,
        .background = house.background,
        .emblem = house.emblem,
        .recruitment = house.recruitment,
        .offensivePerk = int(dice.between(0, ludi.offensivePerks.size() - 1)),
        .defensivePerk = int(dice.between(0, ludi.defensivePerks.size() - 1)),
        .lanista = members[0]->name,
        .elders = {members[1]->name, members[2]->name},
    });
    for (const Building &building : ludi.buildings)
        ludus.buildings[building.id] = int(dice.between(house.hall, house.hall * 2));
    // Overwrites the roll that the loop may have made for the main hall, whose level is fixed by
    // the house.
    ludus.buildings["ludus"] = house.hall;
    for (const QString &material : commonMaterials)
        ludus.stock[material] = dice.between(0, 40);
    for (const Gladiator *found : std::as_const(members)) {
        Gladiator &member = call.world.gladiators.edit(found->name);
        ludus.members.append(member.name);
        // Membership is kept on both sides, as a name in the ludus and as the ludus of the
        // gladiator. Both must change together.
        member.ludus = ludus.name;
        member.donations = dice.between(0, 12 * member.level);
    }
    announce(call, ludus, {.sender = ludus.lanista, .category = "chat", .html = house.motto});
}

void seedChat(Call &call)
{
    const QStringList &lines = content().rivals.chatter;
    Call earlier = call;
    // Works on a copy of the call, so that the real time stays put. With 10 lines, the first is
    // said 90 minutes ago and the last 9 minutes ago, and the greeting follows at the present
    // time.
    earlier.now -= lines.size() * 9 * minute;
    for (const QString &line : lines) {
        say(earlier, call.dice.pick(call.world.gladiators.all())->name, line);
        earlier.now += 9 * minute;
    }
    say(call, gameSender, content().texts.greeting);
}

} // namespace

void foundWorld(Call &call)
{
    call.world.found();
    enrolRivals(call);

    QList<const Gladiator *> free =
        shuffled(call.dice, call.world.gladiators.where([](const Gladiator &rival) {
            return rival.level > highestNoviceLevel;
        }));
    // Each house takes its members off the front of the shuffled pool, so no rival joins two. The
    // pool must hold at least as many rivals as the houses ask for together.
    for (const House &house : content().ludus.houses) {
        foundHouse(call, house, free.first(house.members));
        free.remove(0, house.members);
    }

    const QList<const Gladiator *> champions = ranking(call.world).first(8);
    for (int season = 0; season < pastSeasons; ++season) {
        QList<const Gladiator *> podium = champions;
        // Drops random champions until three are left. Removal keeps the order, so the winners
        // still stand in the order of the ranking.
        while (podium.size() > 3)
            podium.removeAt(call.dice.between(0, podium.size() - 1));
        recordWinners(call.world.editRealm(), podium);
    }
    beginSeason(call);
    seedChat(call);
    call.world.editRealm().rivalsLastActed = call.now - hour;
    letRivalsAct(call);
}

} // namespace server
