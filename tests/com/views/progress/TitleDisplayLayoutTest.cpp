/*
 * Checks how the title panel reads its colon-separated list, and that a title can be chosen and
 * removed again from the task screen.
 */
#include "com/views/progress/TitleDisplayLayout.h"

#include "com/views/kit/ListParts.h"
#include "com/views/progress/TaskView.h"
#include "support/GameTest.h"

namespace {

using Titles = GameTest;

TEST_F(Titles, TheListIsCutAtAnEmptyOrRepeatedEntry)
{
    // "NA" comes first in each list. The closing spacer appears only when a filled list is read to
    // its end, so an empty or cut list has none.
    const std::tuple<const char *, QStringList, int> cases[] = {
        {"", {"NA"}, 0},
        {"Bold:Swift", {"NA", "Bold", "Swift"}, 1},
        {"Bold::Swift", {"NA", "Bold"}, 0},
        {"Bold:Swift:Bold:Grim", {"NA", "Bold", "Swift"}, 0},
    };
    startAs(3);
    for (const auto &[list, expected, spacers] : cases) {
        ModelStage::set(&Model::titleList, list);
        const TitleDisplayLayout panel(nullptr);
        QStringList titles;
        for (const TitleLayout *row : panel.moduleLayout2.rowsOf<TitleLayout>())
            titles.append(row->myTitle);
        EXPECT_EQ(titles, expected);
        EXPECT_EQ(panel.moduleLayout2.rowsOf<StubBlock>().size(), spacers) << list;
    }
}

TEST_F(Titles, ATitleIsChosenAndPutAway)
{
    startAs(3);
    open<TaskView>().moduleLayout.insert<TitleDisplayLayout>(0);
    tap("Titles");
    tap("the Tiro");
    EXPECT_EQ(model().currentTitle, "the Tiro");
    tap("Show No Title");
    EXPECT_EQ(stored().title, "");
    // With no title set, the reopened list no longer offers to remove one.
    tap("Titles");
    EXPECT_FALSE(shows("Show No Title"));
}

} // namespace
