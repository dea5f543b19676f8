/*
 * Checks how the rows of a reply become ludus, member and building cost records. The ludus tests
 * share one full sample row: they build a record from it, blank or replace a key, and compare what
 * the new record gives. The member and cost tests build rows of their own in the same way.
 * Throughout, a key that is missing and a key holding text where a figure belongs are separate
 * cases, and they often read differently, as 0 against NaN or -1.
 */
#include "com/models/LudusRecords.h"

#include "support/Printers.h"

#include <cmath>
#include <functional>

namespace {

// The full row that the ludus tests start from. Its figures are sent as text, so the tests also
// show that they are parsed. Where a test blanks a key, the value here differs from the blank
// result, such as recruitment 1 against 2 or iconS 3 against 0; keep it so, or a key that is never
// read would pass unnoticed. The expected columns below repeat these values and must change with
// them.
const CallResult ironhold{{"name", "Ironhold"},   {"fame", "1200"},
                          {"bg", "bg3"},          {"fg", "fg7"},
                          {"desc", "We fight."},  {"ludus_msg", "Train today."},
                          {"recruitment", "1"},   {"members_curr", "7"},
                          {"members_max", "12"},  {"members_officers", "Crixus,Gannicus"},
                          {"lanista", "Maximus"}, {"style1", "2"},
                          {"style2", "0"},        {"ludus", "3"},
                          {"gym", "1"},           {"stockpile", "stone:40,iron:5"},
                          {"level_req", "10"},    {"fame_req", "4"},
                          {"iconB", "1"},         {"iconF", "2"},
                          {"iconS", "3"}};

// Gives a figure as text, so that numeric and text fields can share one type of reader and one
// pair of expected columns.
QString number(double value)
{
    return toText(value);
}

TEST(LudusListRecord, ReadsEachKey)
{
    using Read = std::function<QString(const LudusListRecord &)>;
    // One case for each key blanked on its own. The reader picks out the part of the record that
    // depends on that key, which may be a method such as crest() that joins two keys.
    const struct
    {
        const char *key;
        // Goes into the failure trace only; it names what the player would see with the key
        // missing.
        const char *sees;
        Read read;
        const char *whole;
        // The result once the key is blank, which is not simply an empty text. A value made from
        // two keys keeps its other half: "7/12" without members_curr is "/12". A missing
        // recruitment gives 2, shown as closed, and not 0, which the next test reads as open.
        const char *without;
    } cases[] = {
        {"name", "a card without a name", [](auto &l) { return l.name; }, "Ironhold", ""},
        {"fame", "no figure of fame", [](auto &l) { return l.fame; }, "1200", ""},
        {"bg", "the crest without its background", [](auto &l) { return l.crest(); }, "bg3|fg7",
         "|fg7"},
        {"fg", "the crest without its emblem", [](auto &l) { return l.crest(); }, "bg3|fg7",
         "bg3|"},
        {"desc", "no description", [](auto &l) { return l.desc; }, "We fight.", ""},
        {"ludus_msg", "no message of the day", [](auto &l) { return l.ludus_msg; }, "Train today.",
         ""},
        {"recruitment", "\"Recruitment Closed\"", [](auto &l) { return number(l.recruitment); },
         "1", "2"},
        {"members_curr", "\"/12\"", [](auto &l) { return l.members; }, "7/12", "/12"},
        {"members_max", "\"7/\"", [](auto &l) { return l.members; }, "7/12", "7/"},
        {"members_officers", "no elders", [](auto &l) { return l.members_officers.join('+'); },
         "Crixus+Gannicus", ""},
        {"lanista", "no lanista", [](auto &l) { return l.lanista; }, "Maximus", ""},
        {"style1", "no offensive perk", [](auto &l) { return number(l.style1); }, "2", "0"},
        {"ludus", "a main hall of level 0", [](auto &l) { return number(l.hallLevel()); }, "3",
         "0"},
        {"stockpile", "no materials in store",
         [](auto &l) { return number(l.stockpile.value("stone")); }, "40", "0"},
        {"level_req", "no level asked of a recruit", [](auto &l) { return number(l.level_req); },
         "10", "0"},
        {"fame_req", "no fame asked of a recruit", [](auto &l) { return number(l.fame_req); }, "4",
         "0"},
        {"iconS", "the first icon", [](auto &l) { return number(l.iconS); }, "3", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        // The whole row is read first, because a reader that gave blanks for everything would
        // otherwise pass the cases whose expected result is blank.
        EXPECT_EQ(c.read(LudusListRecord(ironhold)), c.whole);
        // The empty value stands for a key the row lacks. The change goes into a new row, so
        // ironhold stays whole for the next case.
        EXPECT_EQ(c.read(LudusListRecord(ironhold.with(c.key, {}))), c.without);
    }
}

TEST(LudusListRecord, ReadsAKeyOfAnotherKindAsThePlayerWouldReadIt)
{
    // The rows cover values of an unexpected kind: numbers in place of text, text in place of a
    // number, an unknown code and a list entry without its amount.
    const struct
    {
        const char *sees;
        CallResult row;
        // A perk that is text without a number gives -1, which keeps it apart from the 0 that the
        // list record gives for a missing key.
        int style1;
        LudusDetailsRecord::Recruitment recruitment;
        double hall;
        // The amount of stone in the stockpile. From "stone,iron:5" the entry without an amount is
        // dropped, so the lookup falls back to 0.
        double stone;
    } cases[] = {
        {"figures sent as numbers, as they stand",
         ironhold.with("style1", 2.0).with("ludus", 3.0).with("recruitment", 0.0), 2,
         LudusDetailsRecord::Open, 3, 40},
        {"no perk for a perk that is no number", ironhold.with("style1", "sword"), -1,
         LudusDetailsRecord::OnRequest, 3, 40},
        {"\"Recruitment Closed\" for a code that is not known", ironhold.with("recruitment", "9"),
         2, LudusDetailsRecord::Closed, 3, 40},
        {"a stockpile entry without its amount is left out",
         ironhold.with("stockpile", "stone,iron:5"), 2, LudusDetailsRecord::OnRequest, 3, 0},
    };
    // All four fields are compared for each row, so a bad value is also seen to leave its
    // neighbours alone: with style1 as "sword", recruitment, hall and stone still read as in the
    // sample.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const LudusDetailsRecord ludus(c.row);
        EXPECT_EQ(ludus.style1, c.style1);
        EXPECT_EQ(ludus.recruitment, c.recruitment);
        EXPECT_EQ(ludus.hallLevel(), c.hall);
        EXPECT_EQ(ludus.stockpile.value("stone"), c.stone);
    }
    // Roles come from two keys: the lanista from his own, the elders from members_officers. With
    // the lanista blanked, Maximus falls to plain member, as he is not in "Crixus,Gannicus"
    // either.
    EXPECT_EQ(LudusDetailsRecord(ironhold).roleOf("Maximus"), LudusRole::Lanista);
    EXPECT_EQ(LudusDetailsRecord(ironhold).roleOf("Crixus"), LudusRole::Elder);
    EXPECT_EQ(LudusDetailsRecord(ironhold.with("lanista", {})).roleOf("Maximus"),
              LudusRole::Member);
}

TEST(LudusMemberRecord, ReadsEachKey)
{
    const CallResult crixus{{"name", "Crixus"},  {"fame", "300"},   {"rank", "2"},
                            {"donations", "17"}, {"clss", "Slave"}, {"avatar", "a1"},
                            {"gender", "m"}};
    const LudusMemberRecord whole(crixus);
    EXPECT_EQ(whole.name, "Crixus");
    EXPECT_EQ(whole.fame, "300");
    EXPECT_EQ(whole.rank, 2);
    EXPECT_EQ(whole.donations, "17");
    EXPECT_EQ(whole.clss, "Slave");
    EXPECT_EQ(whole.avatar, "a1");
    EXPECT_EQ(whole.gender, "m");
    // A row that is missing a key shows that one blank, or as rank 0.
    for (const char *key : {"name", "fame", "donations", "clss", "avatar", "gender"}) {
        SCOPED_TRACE(key);
        const LudusMemberRecord without(crixus.with(key, {}));
        // Exactly one blank among the six texts shows both that the blanked key was read and that
        // the other five kept their values. Which field belongs to which key is settled by the
        // whole row above.
        const QStringList texts{without.name, without.fame,   without.donations,
                                without.clss, without.avatar, without.gender};
        EXPECT_EQ(texts.count(QString()), 1);
    }
    // A missing rank is 0, while a rank of text is NaN. NaN equals nothing, itself included, so it
    // has to be tested with isnan and not with an equality.
    EXPECT_EQ(LudusMemberRecord(crixus.with("rank", {})).rank, 0);
    EXPECT_TRUE(std::isnan(LudusMemberRecord(crixus.with("rank", "second")).rank));
    // A figure sent as a number becomes text without a decimal part.
    EXPECT_EQ(LudusMemberRecord(crixus.with("fame", 300.0)).fame, "300");
}

TEST(BuildingCostRecord, FindsTheCostsOfABuilding)
{
    // Holds a row with two materials, a row whose amount is no number, and a bare text where a row
    // should be.
    const amf::Value block = amf::Value::array({
        CallResult{{"name", "gym"}, {"stone", "40"}, {"gold", 2.0}}.value(),
        CallResult{{"name", "track"}, {"stone", "many"}}.value(),
        amf::Value("quarters"),
    });
    const auto gym = BuildingCostRecord::find(block, "gym");
    // These stop the test on failure, since the lines below dereference the result and index its
    // amounts.
    ASSERT_TRUE(gym);
    // The row names two materials, yet twelve amounts come back in a fixed order: stone first,
    // iron second, gold last. Callers can therefore rely on position.
    ASSERT_EQ(gym->amounts.size(), 12);
    using Amount = std::pair<QString, double>;
    EXPECT_EQ(gym->amounts.front(), Amount("stone", 40));
    EXPECT_EQ(gym->amounts.back(), Amount("gold", 2));
    // A material that is missing is needed none of.
    EXPECT_EQ(gym->amounts[1], Amount("iron", 0));
    // An amount that cannot be read is NaN, so it does not pass for a material that is not needed,
    // which is 0.
    EXPECT_TRUE(std::isnan(BuildingCostRecord::find(block, "track")->amounts.front().second));
    // A building with no row of its own, or a row of text, has no needs to show.
    EXPECT_FALSE(BuildingCostRecord::find(block, "quarters"));
    // No row bears this name.
    EXPECT_FALSE(BuildingCostRecord::find(block, "messhall"));
    // The whole block is text here, and even a text equal to the building's name finds nothing.
    EXPECT_FALSE(BuildingCostRecord::find(amf::Value("gym"), "gym"));
}

} // namespace
