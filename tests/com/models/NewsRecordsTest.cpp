#include "com/models/NewsRecords.h"

#include "support/Printers.h"

namespace {

TEST(NewsRecords, TellTheirAge)
{
    const struct
    {
        int minutes;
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
        const CallResult row{{"timestamp_post", now - age.minutes * 60}};
        EXPECT_EQ(NewsPostRecord(row).ageText(now), age.post);
        EXPECT_EQ(ChatMessageRecord(row).ageText(now), age.line);
    }
    for (const char *noTime : {"0", "", "soon"})
        EXPECT_EQ(NewsPostRecord({{"timestamp_post", noTime}}).ageText(now), "");
}

} // namespace
