/*
 * Builds the rows of the opponent list and holds two checks that the fights use as well.
 * listOpponents replaces what the list holds and passes over those who cannot be fought, and a
 * row's initAttack sends its name out as INIT_COMBAT. A change to isFitToFight alters both who is
 * listed and whether the player may fight.
 */
#include "com/views/classic/ArenaLayout.h"

#include "com/views/arena/RewardsBarLayout.h"
#include "com/views/kit/ListParts.h"

namespace {

constexpr double headScale = 0.1;
constexpr double tutorHeadScale = 0.16;
constexpr double tooInjured = 0.1;

bool isWorthy(const ArenaOpponentRecord &opponent)
{
    // Names are compared in lower case, so that the player's own entry is dropped however it is
    // capitalised.
    return isFitToFight(opponent.vigor, opponent.vigor_max) && !opponent.isTutor
           && !opponent.name.isEmpty()
           && opponent.name.toLower() != Model::instance().gladiatorName->toLower();
}

} // namespace

ArenaLayout::ArenaLayout(QObject *parent, const ArenaOpponentRecord &opponent)
    : GladiatorRow(parent, opponent)
{
    // A tutor with a fame below zero shows 0; anyone else's fame is shown as it comes.
    fameLbl = opponent.isTutor && toNumber(opponent.fame) < 0 ? "0" : opponent.fame;
    ranking = opponent.rank;
    if (!opponent.isTutor && opponent.marked)
        nameColor = QColor(markedColor);
    head.myS = opponent.isTutor ? tutorHeadScale : headScale;
    head.show({opponent.name, opponent.clss, opponent.avatar, opponent.gender, opponent.vigor,
               opponent.vigor_max});
}

void ArenaLayout::initAttack()
{
    dispatchEvent(CustomEvent::INIT_COMBAT, {*myName});
}

bool isInArenaTutorial()
{
    const QString stage = Model::instance().tutorialOverride;
    return stage == u"arena" || stage == u"arena2";
}

bool isFitToFight(double vigor, double maxVigor)
{
    // Exactly a tenth is too little: 10 of 100 is unfit, 11 of 100 is fit. 0 of 0 gives NaN, which
    // compares false and so counts as unfit.
    return vigor / maxVigor > tooInjured;
}

void listOpponents(RowList &list, const CallResult &entries)
{
    list.clear();
    list.add<RewardsBarLayout>();
    for (const ArenaEntryRecord &entry : rowsOf<ArenaEntryRecord>(entries)) {
        // In practice the tutor's row is added without isWorthy, which turns every tutor away.
        if (entry.asRow.isTutor && isInArenaTutorial()) {
            list.add<ArenaLayout>(entry.asRow);
            continue;
        }
        if (!entry.holdsOpponent)
            return;
        if (isWorthy(entry.opponent))
            list.add<ArenaLayout>(entry.opponent);
    }
    list.add<StubBlock>();
}

#include "moc_ArenaLayout.cpp"
