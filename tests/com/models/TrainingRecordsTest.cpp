/*
 * Checks how the rows of the training screens are read: skills with their points and requirements,
 * the list that holds the skills, and the kinds of follower with their price and the number owned.
 * The field tests change one key of a complete row at a time and compare the whole record. The
 * list test covers where reading stops, since an empty entry serves as the end mark.
 */
#include "com/models/TrainingRecords.h"

#include "support/Printers.h"

#include <cmath>

namespace {

TEST(SkillRecord, ReadsEachFieldOfASkill)
{
    const CallResult skill{{"uid", "sk_str"},
                           {"name", "Strength"},
                           {"desc", "Hits harder."},
                           {"pts", "5"},
                           {"req_pts", "10"}};
    // A requirement that is missing reads as 0 and opens the skill to all, but one that is no
    // number reads as infinity and keeps it locked. Infinity equals itself, so EXPECT_EQ can
    // compare it, which it could not do with NaN.
    const struct
    {
        const char *sees;
        CallResult row;
        const char *uid;
        const char *name;
        const char *desc;
        double pts;
        double req_pts;
    } cases[] = {
        {"the skill in its tier", skill, "sk_str", "Strength", "Hits harder.", 5, 10},
        {"no button without a uid", skill.with("uid", {}), "", "Strength", "Hits harder.", 5, 10},
        {"a button without a title", skill.with("name", {}), "sk_str", "", "Hits harder.", 5, 10},
        {"a panel without a description", skill.with("desc", {}), "sk_str", "Strength", "", 0 + 5,
         10},
        {"a skill of no points", skill.with("pts", {}), "sk_str", "Strength", "Hits harder.", 0,
         10},
        {"a skill open to all", skill.with("req_pts", {}), "sk_str", "Strength", "Hits harder.", 5,
         0},
        {"a skill never unlocked for a requirement that is no number", skill.with("req_pts", "ten"),
         "sk_str", "Strength", "Hits harder.", 5, INFINITY},
        {"figures sent as numbers, as they stand", skill.with("pts", 5.0).with("req_pts", 10.0),
         "sk_str", "Strength", "Hits harder.", 5, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const SkillRecord record(c.row);
        EXPECT_EQ(record.uid, c.uid);
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.desc, c.desc);
        EXPECT_EQ(record.pts, c.pts);
        EXPECT_EQ(record.req_pts, c.req_pts);
    }
    // Even 1000 points fall short of an infinite requirement.
    EXPECT_FALSE(SkillRecord(skill.with("req_pts", "ten")).isUnlockedBy(1000));
}

TEST(SkillRecord, AnEmptyEntryEndsTheList)
{
    // Null and the empty text both end the list. A text with something in it does not, although it
    // is no table either.
    EXPECT_TRUE(SkillRecord::endsList({}));
    EXPECT_TRUE(SkillRecord::endsList(amf::Value("")));
    EXPECT_FALSE(SkillRecord::endsList(CallResult{{"uid", "sk_str"}}));
    EXPECT_FALSE(SkillRecord::endsList(amf::Value("sk_str")));

    // What follows the empty entry is not part of the tree; each skill keeps its entry whole.
    const auto skill = [](const char *uid) { return amf::Value::object({{"uid", uid}}); };
    // The third of four entries is the empty one, so two skills remain and "sk_late" is dropped.
    const CallResult reply =
        amf::Value::array({skill("sk_str"), skill("sk_def"), amf::Value(""), skill("sk_late")});
    const QList<SkillRecord> skills = skillsOf(reply);
    ASSERT_EQ(skills.size(), 2);
    EXPECT_EQ(skills[1].uid, "sk_def");
    EXPECT_EQ(skills[1].entry["uid"].text(), "sk_def");
    EXPECT_TRUE(skillsOf(CallResult{}).isEmpty());
}

TEST(FollowerRecord, ReadsEachFieldOfAKind)
{
    const CallResult follower{
        {"id", "2"},           {"name", "Scribe"}, {"align_lvl", "3"},     {"cost", "150"},
        {"cost_type", "coin"}, {"payout", "10"},   {"benefit_1", "+1 wp"}, {"unique", "1"}};
    // The price is kept twice, as a number and as the text that was sent. A missing price gives 0
    // and a blank, while "much" gives NaN and still shows as "much".
    const struct
    {
        const char *sees;
        CallResult row;
        const char *name;
        double cost;
        const char *costText;
        bool coin;
        bool unique;
        double owned;
    } cases[] = {
        {"two scribes, for 150 coin", follower, "Scribe", 150, "150", true, true, 2},
        {"an unnamed kind, shown nowhere", follower.with("name", {}), "", 150, "150", true, true,
         2},
        {"a price of 0", follower.with("cost", {}), "Scribe", 0, "", true, true, 2},
        {"a price in tokens", follower.with("cost_type", {}), "Scribe", 150, "150", false, true, 2},
        {"more than one may be had", follower.with("unique", {}), "Scribe", 150, "150", true, false,
         2},
        {"none owned without an id", follower.with("id", {}), "Scribe", 150, "150", true, true, 0},
        {"a price that is no number", follower.with("cost", "much"), "Scribe", NAN, "much", true,
         true, 2},
    };
    // Each entry pairs the id of a kind with the number owned. The follower has id "2", which
    // finds "2:2" and so 2 owned; without an id nothing matches and the number is 0.
    const QStringList owned{"1:0", "2:2", "3:1"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const FollowerRecord record(c.row);
        EXPECT_EQ(record.name, c.name);
        // NaN never compares equal, so it needs a check of its own.
        if (std::isnan(c.cost))
            EXPECT_TRUE(std::isnan(record.cost));
        else
            EXPECT_EQ(record.cost, c.cost);
        EXPECT_EQ(record.costText, c.costText);
        EXPECT_EQ(record.paidInCoin, c.coin);
        EXPECT_EQ(record.unique, c.unique);
        EXPECT_EQ(record.ownedIn(owned), c.owned);
    }
    EXPECT_EQ(FollowerRecord(follower).align_lvl, 3);
    EXPECT_EQ(FollowerRecord(follower).payout, "10");
    EXPECT_EQ(FollowerRecord(follower).benefit_1, "+1 wp");
}

} // namespace
