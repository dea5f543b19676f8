/*
 * Checks what a ranking badge derives from its place: the medal or plain roundel, the text, and
 * whether that text counts as long.
 */
#include "com/views/arena/RankMark.h"

#include <gtest/gtest.h>

namespace {

TEST(RankMark, GivesTheFirstThreeAMedalAndTheRestTheirNumber)
{
    const struct
    {
        // A fraction such as 2.5 lies between medal places but earns none.
        double place;
        bool hasMedal;
        const char *picture, *text;
        // Starts at three digits: 99 is short, 100 is long.
        bool isLong;
    } cases[] = {
        {0, false, "icon_roundel", "-", false},
        {-3, false, "icon_roundel", "-", false},
        {1, true, "medal_1", "1", false},
        {3, true, "medal_3", "3", false},
        {2.5, false, "icon_roundel", "2.5", false},
        {4, false, "icon_roundel", "4", false},
        {99, false, "icon_roundel", "99", false},
        {100, false, "icon_roundel", "100", true},
        {1234567, false, "icon_roundel", "1234567", true},
    };
    // One mark serves every case, so each value must follow a change of place.
    RankMark mark;
    for (const auto &each : cases) {
        mark.place = each.place;
        EXPECT_EQ(mark.hasMedal, each.hasMedal) << each.place;
        EXPECT_EQ(mark.picture, each.picture) << each.place;
        EXPECT_EQ(mark.text, each.text) << each.place;
        EXPECT_EQ(mark.isLong, each.isLong) << each.place;
    }
}

} // namespace
