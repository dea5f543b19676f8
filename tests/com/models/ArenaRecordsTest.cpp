/*
 * Checks how the arena's records are read from replies, including ones with fields missing or of
 * the wrong kind. The tests build a reply by hand, construct the record from it and compare its
 * fields, in places joined into one line of text. Some tables also say what the player would see,
 * which goes into the trace of a failure. A bad field is expected to read as an empty, zero or NaN
 * value, or as a default, while its neighbours keep theirs.
 */
#include "com/models/ArenaRecords.h"

#include "support/Printers.h"

namespace {

amf::Value list(amf::Value::List rows)
{
    return amf::Value::array(std::move(rows));
}

// The ARENASEASON block lists each field by place, places 1 to 3 at rows 1 to 3.
amf::Value byPlace(const char *first, const char *second, const char *third)
{
    return list({"", first, second, third});
}

TEST(ArenaSeasonRecord, TakesTheSeasonAndItsThreeBest)
{
    const CallResult complete{
        {"SEASON", "12"},
        {"PLACE", byPlace("Tyr", "Ajax", "Nox")},
        {"LEVEL", byPlace("9", "8", "7")},
        {"CLASS", byPlace("Slave", "Amazon", "Freeman")},
        {"FAME", byPlace("900", "800", "700")},
        {"AVATAR", byPlace("", "", "")},
    };
    // Flattens a record to its season and the place, name and fame of each winner, as in "12
    // 1:Tyr:900 2:Ajax:800 3:Nox:700", so that one comparison also catches a value under the wrong
    // place.
    const auto said = [](const CallResult &block) {
        const ArenaSeasonRecord record(block);
        QStringList podium;
        for (const TributeRecord &winner : record.podium)
            podium.append(QString("%1:%2:%3").arg(winner.place).arg(winner.name, winner.fame));
        return toText(record.season) + ' ' + podium.join(' ');
    };
    const struct
    {
        const char *key;
        amf::Value value;
        const char *read;
        const char *seen;
    } cases[] = {
        {"", {}, "12 1:Tyr:900 2:Ajax:800 3:Nox:700", "\"Champions of Season 12\" and the podium"},
        {"SEASON", {}, "0 1:Tyr:900 2:Ajax:800 3:Nox:700", "no champions shown at start"},
        {"SEASON", "twelve", "NaN 1:Tyr:900 2:Ajax:800 3:Nox:700", "no champions shown at start"},
        {"PLACE", {}, "12 1::900 2::800 3::700", "the podium without names"},
        {"PLACE", "Tyr", "12 1::900 2::800 3::700", "the podium without names"},
        {"FAME", {}, "12 1:Tyr: 2:Ajax: 3:Nox:", "the podium without fame"},
    };
    for (const auto &given : cases) {
        SCOPED_TRACE(std::string(given.key) + ": " + given.seen);
        // An empty key stands for the untouched block. Otherwise one field is replaced: a null
        // SEASON reads as 0, while "twelve" reads as NaN.
        const CallResult block = *given.key ? complete.with(given.key, given.value) : complete;
        EXPECT_EQ(said(block), given.read);
    }
    const ArenaSeasonRecord season(complete);
    EXPECT_EQ(season.podium[1].clss, "Amazon");
    // The block sends no gender; this winner's "f" goes with the class Amazon.
    EXPECT_EQ(season.podium[1].gender, "f");
    EXPECT_EQ(season.podium[2].level, "7");
}

TEST(ArenaEntryRecord, IsTheTutorOrHoldsAnOpponent)
{
    const struct
    {
        const char *what;
        // The tutor comes as a bare object and an opponent as a list around an object, so the kind
        // of value decides which part of the record is filled.
        amf::Value entry;
        const char *read;
    } cases[] = {
        {"the tutor's row", amf::Value::object({{"id", "2"}, {"name", "Doctore"}}),
         "tutor Doctore -"},
        {"an opponent", list({amf::Value::object({{"id", "7"}, {"name", "Tyr"}})}), "- - Tyr"},
        {"an empty list, which ends the list", list({}), "- - -"},
        {"a text", "Tyr", "- - -"},
    };
    for (const auto &given : cases) {
        SCOPED_TRACE(given.what);
        const ArenaEntryRecord entry{CallResult(given.entry)};
        // A part that does not apply prints as a dash, so "- - -" means neither tutor nor
        // opponent.
        const QString read = QString("%1 %2 %3")
                                 .arg(entry.asRow.isTutor ? "tutor" : "-",
                                      entry.asRow.isTutor ? entry.asRow.name : "-",
                                      entry.holdsOpponent ? entry.opponent.name : "-");
        EXPECT_EQ(read, given.read);
    }
}

TEST(BountyWording, TakesEachTextOfTheGame)
{
    const struct
    {
        const char *key;
        // A pointer to member ties each key to its field, so one loop can check them all.
        QString BountyWording::*text;
    } keys[] = {
        {"alert_bounty_lbl", &BountyWording::placedTitle},
        {"alert_bounty_msg", &BountyWording::placedMessage},
        {"alert_nofunds_lbl", &BountyWording::noFundsTitle},
        {"alert_nofunds_msg", &BountyWording::noFundsMessage},
        {"alert_alreadybounty_lbl", &BountyWording::wantedTitle},
        {"alert_alreadybounty_msg", &BountyWording::wantedMessage},
    };
    CallResult complete;
    // Each key gets a text of its own, such as "said alert_bounty_lbl", so two fields read from
    // swapped keys would fail.
    for (const auto &[key, text] : keys)
        complete = complete.with(key, QString("said ") + key);
    // A text missing or of another kind is empty, and the alert shows our own words.
    for (const auto &[key, text] : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(BountyWording(complete).*text, QString("said ") + key);
        EXPECT_EQ(BountyWording(complete.with(key, {})).*text, "");
        EXPECT_EQ(BountyWording(complete.with(key, amf::Value::object({{key, "x"}}))).*text, "");
    }
    EXPECT_EQ(BountyWording(CallResult()).placedTitle, "");
}

TEST(TributeRecord, AListHoldsARecordForEachRow)
{
    const CallResult rows =
        list({amf::Value::object({{"season", "3"}, {"place", "1"}, {"name", "Tyr"}}),
              amf::Value::object({{"season", "2"}, {"place", "x"}, {"name", "Ajax"}})});
    const QList<TributeRecord> winners = rowsOf<TributeRecord>(rows);
    // Stops the test on a wrong count, since the lines below index both rows.
    ASSERT_EQ(winners.size(), 2);
    EXPECT_EQ(winners[0].season, 3);
    EXPECT_EQ(winners[0].place, 1);
    EXPECT_EQ(winners[1].name, "Ajax");
    // Any place but the first two is the third.
    EXPECT_EQ(winners[1].place, 3);
    // A reply that is no list holds no winners, and the tab shows no season.
    EXPECT_TRUE(rowsOf<TributeRecord>(CallResult("Tyr")).isEmpty());
    EXPECT_TRUE(rowsOf<TributeRecord>(CallResult()).isEmpty());
}

} // namespace
