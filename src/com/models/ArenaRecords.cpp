/*
 * Reads the rows and blocks behind the arena, bounty, ranking and pit screens into plain records.
 * The ListedGladiator constructor takes the columns that the lists share, and the derived
 * constructors then add or overwrite what their own list sends differently. Most fields stay as
 * text, and numbers are parsed only where a decision or a sum depends on them.
 */
#include "com/models/ArenaRecords.h"

namespace {

constexpr int tutorId = 2;
constexpr int lastListedPit = 5;

} // namespace

ListedGladiator::ListedGladiator(const CallResult &row)
    : name(row["name"].text())
    , title(row["title"].text())
    , level(row["level"].text())
    , fame(row["fame"].text())
    , clss(row["clss"].text())
    , avatar(row["avatar"].text())
    , gender(row["gender"].text())
    , ludus(row["ludus"].text())
{
}

QString ListedGladiator::nameLine() const
{
    // With nullMeansNoTitle set, the title "null" gives the bare name; without it, "null" is shown
    // like any other title. A name "Varro" with the title "the Bold" gives "Varro, the Bold".
    const bool hasTitle =
        !title.isEmpty() && title != u" " && !(nullMeansNoTitle && title == u"null");
    return hasTitle ? name + ", " + title : name;
}

BountyRecord::BountyRecord(const CallResult &row)
    : ListedGladiator(row)
    , hidden(row["hidden"].text() == u"true")
    , payee(row["payee"].text())
    , coins(row["coins"].text())
    , tokens(row["tokens"].text())
{
    crest = row["ludus_banner"].text();
}

QString BountyRecord::amount() const
{
    // Only stakes above zero are named, so coins "500" with tokens "0" read "500 coins", without a
    // dangling " & ".
    QStringList stakes;
    if (toNumber(coins) > 0)
        stakes.append(coins + " coins");
    if (toNumber(tokens) > 0)
        stakes.append(tokens + " tokens");
    return stakes.join(" & ");
}

ArenaOpponentRecord::ArenaOpponentRecord(const CallResult &row)
    : ListedGladiator(row)
    , isTutor(row["id"].number() == tutorId)
    , rank(row["rank"].number())
    , vigor(row["vigor"].number())
    , vigor_max(row["vigor_max"].number())
    , marked(row["marked"].text() == u"true")
{
    // The base constructor has already filled clss from a "clss" column, and the value from
    // "classtype" replaces it. The flag is read when nameLine is called, so setting it this late
    // is enough.
    nullMeansNoTitle = false;
    clss = row["classtype"].text();
    // The tutor's row is given no crest.
    if (!isTutor)
        crest = row["ludusBanner"].text();
}

// The same entry is read in both of its possible shapes, because its shape is not known
// beforehand. Check holdsOpponent before using opponent, which is otherwise built from a null row.
ArenaEntryRecord::ArenaEntryRecord(const CallResult &entry)
    : asRow(entry)
    , holdsOpponent(!entry.row(0).isNull())
    , opponent(entry.row(0))
{
}

// A place other than "1" or "2" counts as 3, which keeps the field within its range.
TributeRecord::TributeRecord(const CallResult &row)
    : ListedGladiator(row)
    , season(row["season"].number())
    , place(row["place"].text() == u"1"   ? 1
            : row["place"].text() == u"2" ? 2
                                          : 3)
{
    // This replaces whatever the base read from the row; the rows that ofPlace builds carry no
    // gender, so the class decides it.
    gender = clss == u"Amazon" ? "f" : "m";
}

TributeRecord TributeRecord::ofPlace(const CallResult &block, int place)
{
    // The block holds one list per column, and the place itself is the row index. Place 2 takes
    // row 2 of PLACE, LEVEL, CLASS, FAME and AVATAR, and these are put together as one row for the
    // constructor.
    const auto field = [&](const char *key) { return block[key].row(place).value(); };
    return TributeRecord(CallResult{{"season", block["SEASON"].value()},
                                    {"place", QString::number(place)},
                                    {"name", field("PLACE")},
                                    {"level", field("LEVEL")},
                                    {"clss", field("CLASS")},
                                    {"fame", field("FAME")},
                                    {"avatar", field("AVATAR")}});
}

ArenaSeasonRecord::ArenaSeasonRecord(const CallResult &block)
    : season(block["SEASON"].number())
{
    for (const int place : {1, 2, 3})
        podium.append(TributeRecord::ofPlace(block, place));
}

BountyWording::BountyWording(const CallResult &locale)
    : placedTitle(locale["alert_bounty_lbl"].text())
    , placedMessage(locale["alert_bounty_msg"].text())
    , noFundsTitle(locale["alert_nofunds_lbl"].text())
    , noFundsMessage(locale["alert_nofunds_msg"].text())
    , wantedTitle(locale["alert_alreadybounty_lbl"].text())
    , wantedMessage(locale["alert_alreadybounty_msg"].text())
{
}

// A row without a pid is never listed, whatever its null would read as; with one, pid 5 is listed
// and pid 6 is not.
PitFighterRecord::PitFighterRecord(const CallResult &row)
    : id(row["id"].text())
    , isListed(!row["pid"].isNull() && row["pid"].number() <= lastListedPit)
    , name(row["name"].text())
    , duels_won(row["duels_won"].text())
    , duels_lost(row["duels_lost"].text())
    , duels_cost(row["duels_cost"].number())
    , cost(row["cost"].number())
{
}

PitProgress::PitProgress(const QString &entries, const QString &fighterId)
{
    // Ids count from 1 and the list from 0, so fighter "3" has entry 2. An id that is no number
    // becomes index -1, for which value gives an empty entry.
    const QString entry = splitList(entries).value(qsizetype(fighterId.toInt()) - 1);
    const QStringList fields = splitList(entry, ':');
    // The fallback is the member's own initial "1", so a missing entry means stage 1 and not under
    // way. An entry "2:4:_" gives stage "4", and its "_" again means not under way.
    stage = fields.value(1, stage);
    isUnderWay = fields.value(2, "_") != u"_";
}
