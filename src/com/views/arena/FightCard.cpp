/*
 * Turns a fight report into a result card. The base constructor copies the verdict, names and
 * gains; the derived cards then choose how to show the fighters and call showInFull for the score,
 * tokens and rounds. An attack from the card dispatches the report's defender and stage as the
 * next fight.
 */
#include "com/views/arena/FightCard.h"

#include "com/views/kit/ListParts.h"

namespace {

constexpr double headScale = 0.14;
// These colours carry no alpha byte; QColor's constructor from a QRgb ignores alpha and makes them
// opaque.
constexpr QRgb roundWon = 0x5454FF;
constexpr QRgb roundLost = 0xFF5454;
constexpr QRgb victoryGreen = 0x00E30B;

} // namespace

RoundLayout::RoundLayout(QObject *parent, const CombatRound &round)
    : Component(parent)
{
    rndNum = round.number;
    details = round.desc;
    rndColor = QColor(round.winner == *m.gladiatorName ? roundWon : roundLost);
}

FightCard::FightCard(QObject *parent, const FightReport &report)
    : Component(parent)
{
    myID = report.defender_id;
    stg = report.stage;
    result = report.title;
    isVictory = report.isVictory();
    if (report.isVictory())
        resultColor = QColor(victoryGreen);
    else if (report.title == u"DEFEAT")
        resultColor = Theme::red;
    details = report.desc;
    attacker = report.attacker;
    defender = report.defender;
    exp = report.gains.exp;
    coins = report.gains.coins;
    fame = report.gains.fame;
    attHead.myS = headScale;
    defHead.myS = headScale;
    score.setBinding([this] { return cps->isEmpty() ? QString() : cps + " - " + dps; });
}

void FightCard::initAttack()
{
    dispatchEvent(CustomEvent::BEGIN_FIGHT, {myID, stg});
}

void FightCard::showDefender(const FightReport &report)
{
    defHead.show({report.defender, report.defclass, report.defavatar, report.defgender,
                  report.defvigor, report.defvigormax});
}

void FightCard::showInFull(const FightReport &report)
{
    // Filling cps is what makes the score line appear, as its binding gives an empty text until
    // then.
    cps = report.attackerWins;
    dps = report.defenderWins;
    tokens = report.gains.tokens;
    // Compared with zero, not tested as positive, so a loss of tokens is shown as well.
    showsTokens = toNumber(report.gains.tokens) != 0;
    // Rows are appended without clearing the list, so call this once for a card.
    for (const CombatRound &round : report.rounds)
        moduleLayout.add<RoundLayout>(round);
    moduleLayout.add<StubBlock>(Theme::gap);
}

ArenaDuelResultsLayout::ArenaDuelResultsLayout(QObject *parent, const FightReport &report)
    : FightCard(parent, report)
{
    attHead.show({m.gladiatorName, m.gladiatorClass, m.avatar, m.gender, report.attvigor,
                  report.attvigormax});
    showDefender(report);
    showInFull(report);
}

#include "moc_FightCard.cpp"
