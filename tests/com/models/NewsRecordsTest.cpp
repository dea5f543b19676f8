/*
 * Checks how news posts and chat messages are read from their rows and how each words its age.
 * Both kinds take a time in seconds and are asked for their age against a given moment, so the
 * tests fix that moment and need no clock. The same ages go through both records because their
 * wordings change at different points.
 */
#include "com/models/NewsRecords.h"

#include "support/Printers.h"

namespace {

TEST(NewsRecords, TellTheirAge)
{
    const struct
    {
        // Age in minutes; a negative one is a time still to come, and it reads as just now.
        int minutes;
        // A post counts whole hours up to 24, so 1440 minutes is still "24 hrs ago" and the day
        // wording starts at 25 hours. The chat line below changes at exactly one day and again at
        // exactly two.
        const char *post;
        const char *line;
    } ages[] = {
        {-90, "< 1 min ago", "0 min ago"},     {0, "< 1 min ago", "0 min ago"},
        {59, "59 min ago", "59 min ago"},      {60, "1 hr ago", "1hrs, 0 min ago"},
        {120, "2 hrs ago", "2hrs, 0 min ago"}, {1439, "23 hrs ago", "23hrs, 59 min ago"},
        {1440, "24 hrs ago", "A Day Past"},    {1500, "A day past", "A Day Past"},
        {2880, "A day past", "Days Ago"},      {2940, "Days ago", "Days Ago"},
    };
    constexpr double now = 1'800'000'000;
    for (const auto &age : ages) {
        // Times are in seconds: an age of 60 minutes is sent as now - 3600.
        const CallResult row{{"timestamp_post", now - age.minutes * 60}};
        EXPECT_EQ(NewsPostRecord(row).ageText(now), age.post);
        EXPECT_EQ(ChatMessageRecord(row).ageText(now), age.line);
    }
    // A time of zero, an empty one and one that is no number give no age, not a very old one.
    for (const char *noTime : {"0", "", "soon"})
        EXPECT_EQ(NewsPostRecord({{"timestamp_post", noTime}}).ageText(now), "");
}

TEST(NewsRecords, ReadEachKey)
{
    const CallResult post{{"id", "81"},
                          {"attacker_id", "Crixus"},
                          {"category", "request"},
                          {"desc", "Crixus asks to join."},
                          {"timestamp_post", "1800000000"}};
    const NewsPostRecord whole(post);
    EXPECT_EQ(QStringList({whole.id, whole.attacker_id, whole.category, whole.desc}),
              QStringList({"81", "Crixus", "request", "Crixus asks to join."}));
    EXPECT_EQ(whole.timestamp_post, 1'800'000'000);
    // A post missing a key shows that one blank, and one without a time shows no age.
    for (const char *key : {"id", "attacker_id", "category", "desc"}) {
        SCOPED_TRACE(key);
        const NewsPostRecord without(post.with(key, {}));
        EXPECT_EQ(QStringList({without.id, without.attacker_id, without.category, without.desc})
                      .count(QString()),
                  1);
    }
    EXPECT_EQ(NewsPostRecord(post.with("timestamp_post", {})).ageText(1'800'000'000), "");
    // An id sent as a number reads the same as one sent as text.
    EXPECT_EQ(NewsPostRecord(post.with("id", 81.0)).id, "81");

    // The time is a number here and text in the post above; both forms are accepted.
    const CallResult line{{"id", "7"},
                          {"character_id", "Crixus"},
                          {"desc", "Ave!"},
                          {"timestamp_post", 1'800'000'000.0}};
    const ChatMessageRecord said(line);
    EXPECT_EQ(QStringList({said.id, said.character_id, said.desc}),
              QStringList({"7", "Crixus", "Ave!"}));
    for (const char *key : {"id", "character_id", "desc"}) {
        SCOPED_TRACE(key);
        const ChatMessageRecord without(line.with(key, {}));
        EXPECT_EQ(QStringList({without.id, without.character_id, without.desc}).count(QString()),
                  1);
    }
    // The chat record, too, shows no age when its time cannot be read.
    EXPECT_EQ(ChatMessageRecord(line.with("timestamp_post", "soon")).ageText(1'800'000'000), "");
}

} // namespace
