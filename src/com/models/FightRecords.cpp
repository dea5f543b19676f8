/*
 * Turns the COMBAT and DUEL blocks of a reply into a FightReport for display. The public
 * constructor looks up both blocks and hands them to the private one, which builds the gains and
 * the rounds through the helpers here. Signs are added to the gains at this point, so the screens
 * can show those texts unchanged.
 */
#include "com/models/FightRecords.h"

namespace {

// Bounds the loop in roundsOf, whose length otherwise comes from the reply.
constexpr int mostRounds = 200;

// "12" becomes "+12", while "-5" and "0" stay as they are; a missing field becomes "0".
QString withSign(const QString &field)
{
    if (field.isEmpty())
        return "0";
    return toNumber(field) > 0 ? '+' + field : field;
}

QList<CombatRound> roundsOf(const CallResult &combat)
{
    QList<CombatRound> rounds;
    // A claim of 1000 rounds is cut to 200, and zero or a negative count gives an empty list.
    const int claimed = std::min(combat["TOTAL_RNDS"].integer(), mostRounds);
    for (int number = 1; number <= claimed; ++number) {
        const QString key = "rnd_" + QString::number(number);
        const CallResult desc = combat[QString(key + "_desc")];
        const CallResult result = combat[QString(key + "_result")];
        // A round with neither text is skipped but keeps its number, so the numbers in the list
        // can have gaps. The winner is what precedes the first " > ": "Varro > Crixus" gives
        // "Varro", and a text without the separator is kept whole.
        if (desc.present() || result.present())
            rounds.append({number, desc.text(), result.text().section(" > ", 0, 0)});
    }
    return rounds;
}

/// The arena and the pits name the round wins differently.
QString winsOf(const CallResult &combat, const char *arenaKey, const char *pitKey)
{
    // Tests for null rather than for an empty text, so an arena key that is present wins even when
    // its text is empty.
    return combat[combat[arenaKey].isNull() ? pitKey : arenaKey].text();
}

} // namespace

// "15:-20:3" gives "+15", "-20", "+3" and, for the absent tokens, "0". Experience gets its plus
// without a test of its sign. fameChange keeps fame as a number, for comparisons that the signed
// text does not suit.
GainsString::GainsString(const CallResult &field)
{
    const QStringList parts = field.list(':');
    exp = '+' + parts.value(0, "0");
    coins = withSign(parts.value(1));
    fame = withSign(parts.value(2));
    tokens = withSign(parts.value(3));
    fameChange = toNumber(parts.value(2));
}

FightReport::FightReport(const CallResult &reply)
    : FightReport(reply["COMBAT"], reply["DUEL"])
{
}

// Only the first part of attacker_results decides the fate. Absent blocks still give a complete
// report, so a caller has to check separately whether a fight took place.
FightReport::FightReport(const CallResult &combat, const CallResult &duel)
    : title(combat["title"].text())
    , desc(combat["desc"].text())
    , stage(combat["stage"].text())
    , gains(combat["gains_loss"])
    , defenderGains(combat["defender_gains"])
    , rounds(roundsOf(combat))
    , attacker(combat["attacker"].text())
    , attackerWins(winsOf(combat, "ATTACKER_WINS", "CHALLENGER_WINS"))
    , attvigor(combat["attvigor"].number())
    , attvigormax(combat["attvigormax"].number())
    , defender(combat["defender"].text())
    , defender_id(combat["defender_id"].text())
    , defenderWins(winsOf(combat, "DEFENDER_WINS", "DUELIST_WINS"))
    , defclass(combat["defclass"].text())
    , defavatar(combat["defavatar"].text())
    , defgender(combat["defgender"].text())
    , defvigor(combat["defvigor"].number())
    , defvigormax(combat["defvigormax"].number())
    , duelVigor(duel["DP_VIGOR"].number())
    , duelVigorMax(duel["DP_VIGOR_MAX"].number())
    , fate(combat["attacker_results"].list(':').value(0))
    , winsChest(combat["reward"].text() == u"chest")
    , winsBounty(combat["bounty"].text() == u"win")
    , bounty_tokens(combat["bounty_tokens"].number())
    , bounty_coins(combat["bounty_coins"].number())
{
}
