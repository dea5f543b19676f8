/*
 * Starts the game with a spoilt list of stored pictures and checks the list that WarmStart writes
 * back.
 */
#include "shell/WarmStart.h"

#include "shell/GameWindow.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

#include <QRegularExpression>

namespace {

using WarmStartTest = GameTest;

TEST_F(WarmStartTest, TheFirstScreensPicturesAreKeptForTheNextStartAndOddOnesPassedOver)
{
    // Another start may have left anything there.
    store.values["zeva_warm_art"] =
        "../gladius_C@10x10 capital_scene@99999x2 splash@-3x9 junk @ x@";
    enrol(10);
    WarmStart warmStart;
    start();
    closeGreetings();
    warmStart.watch(window(), app());
    finger().frame();
    settle();

    const QStringList kept = store.values["zeva_warm_art"].split(' ');
    // The stale 99999x2 entry would match this pattern too, so a count of one also shows that it
    // was replaced by the size really drawn.
    EXPECT_EQ(kept.filter(QRegularExpression("^capital_scene@[1-9][0-9]*x[1-9][0-9]*$")).size(), 1)
        << kept.join(' ').toStdString();
    EXPECT_TRUE(std::ranges::none_of(kept, [](const QString &entry) {
        return entry.contains("..") || entry.contains("99999") || entry.contains("junk");
    }));
}

} // namespace
