/*
 * Checks how pictures are found by name, drawn and shared. Art::draw gives the picture to compare
 * with, while Art::image goes through a cache, so the tests compare pixels for looks and the
 * addresses from constBits() for one shared copy. Nothing here empties that cache, so a test that
 * expects a picture to be missing from it needs a name and size that nothing asked for earlier.
 * The last two tests need the game fixture and cover the whole of the art.
 */
#include "ui/Art.h"

#include "com/views/kit/MaterialLayout.h"
#include "figure/AssetBase.h"
#include "support/GameTest.h"

#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThreadPool>

namespace {

bool isBlank(const QImage &image)
{
    // QImage compares sizes as well as pixels, so the blank one must be as large as the image.
    return image == Art::blank(image.size());
}

TEST(Art, OnlyEmbeddedArtCanBeNamed)
{
    const QSize size(32, 32);
    const QImage placeholder = Art::draw("placeholder", size);
    // The refused paths below end in the same file name as this one, so it is the rest of the path
    // that decides.
    EXPECT_NE(Art::image("assets/images/qd/eq/gladius_C.png", size), placeholder);
    for (const char *name : {"../art/gladius_C.png", "eq/../gladius_C.png", "/tmp/gladius_C.png",
                             "http://host/gladius_C.png", "unknown.png", ""})
        EXPECT_EQ(Art::image(name, size), placeholder) << name;
}

TEST(Art, ATallPictureShowsNoSeamBetweenItsBands)
{
    const QSize size(640, 1039);
    QImage whole = Art::blank(size);
    QPainter painter(&whole);
    Art::paint(painter, Art::markup("content_bg"), whole.rect());
    painter.end();
    const QImage banded = Art::draw("content_bg", size);

    int largestStep = 0;
    // Goes byte by byte, so the limit of 2 holds for each channel of a pixel by itself.
    for (qsizetype at = 0; at < whole.sizeInBytes(); ++at)
        largestStep = std::max(largestStep, qAbs(whole.constBits()[at] - banded.constBits()[at]));
    // Two blank pictures would pass the comparison too.
    EXPECT_FALSE(isBlank(whole));
    EXPECT_LE(largestStep, 2);
}

TEST(Art, ACrestIsItsEmblemOverItsBackground)
{
    const QImage crest = AssetBase::getCrest("chainframe-rusted|sack-o-gold");
    // The part after the bar names the emblem: "sack-o-gold" becomes FG_sack_o_gold. In the middle
    // the emblem covers the background, so the crest has its pixel there.
    EXPECT_EQ(crest.pixel(104, 104), AssetBase::getBitmap("FG_sack_o_gold").pixel(104, 104));
    EXPECT_NE(crest, AssetBase::getCrest("chainframe|sack-o-gold"));
    EXPECT_TRUE(isBlank(AssetBase::getCrest("woodpanel")));
    // Equal addresses mean that both calls share one bitmap; constBits() does not detach a copy.
    EXPECT_EQ(AssetBase::getBitmap("net").constBits(), AssetBase::getBitmap("net").constBits());
}

TEST(Art, ManyThreadsAtOnceGetOneCopyOfEachPicture)
{
    // More tall pictures than the pool has threads, each asked for twice: every thread may wait
    // on the bands of its own, or on a picture that another is making.
    const int count = 4 * QThreadPool::globalInstance()->maxThreadCount();
    const QStringList names = Art::names("icon_").mid(0, 6);
    std::vector<QImage> drawn(count);
    QSemaphore done;
    for (int index = 0; index < count; ++index) {
        QThreadPool::globalInstance()->start([&, index] {
            // Indexes 0 and 1 ask for the same name at 90 wide, 2 and 3 for the next name at 91.
            // Each task writes only its own element of a vector that never grows, so the tasks
            // need no lock.
            drawn[index] = Art::image(names[index / 2 % names.size()], {90 + index / 2, 700});
            done.release();
        });
    }
    // The time limit turns a deadlock among the pool's threads into a failure instead of a hang.
    ASSERT_TRUE(done.tryAcquire(count, 60'000));
    for (int index = 0; index < count; index += 2) {
        EXPECT_EQ(drawn[index].constBits(), drawn[index + 1].constBits()) << index;
        EXPECT_EQ(drawn[index], Art::draw(names[index / 2 % names.size()], drawn[index].size()));
    }
}

TEST(Art, TheCacheAloneMakesNothing)
{
    const QSize size(33, 44);
    QImage found;
    // False says that a picture was not in the cache; the caller then gets a null image.
    EXPECT_FALSE(Art::fromCacheAlone([&] { found = Art::image("net", size); }));
    EXPECT_TRUE(found.isNull());
    // Nor did it leave a mark on later drawing.
    const QImage drawn = Art::image("net", size);
    EXPECT_FALSE(drawn.isNull());
    EXPECT_TRUE(Art::fromCacheAlone([&] { found = Art::image("net", size); }));
    EXPECT_EQ(found.constBits(), drawn.constBits());
}

using AllArt = GameTest;

TEST_F(AllArt, EveryPictureDrawsWithoutAWarning)
{
    for (const QString &name : Art::names()) {
        EXPECT_FALSE(Art::naturalSize(name).isEmpty()) << name.toStdString();
        // The result is dropped on purpose, since the fixture is what fails the test on a warning.
        Art::draw(name, {16, 16});
    }
}

TEST_F(AllArt, EveryNameThatTheCodeOrTheServerUsesHasArt)
{
    QStringList names;
    // Finds a quoted .png or .jpg name, or the word after source, icon or subIcon when its closing
    // quote ends the line, hence the multiline option for $.
    const QRegularExpression picture(
        R"re("((?:assets/[\w/]+|[a-zA-Z]\w*)\.(?:png|jpg))"|\b(?:source|icon|subIcon): "(\w+)"$)re",
        QRegularExpression::MultilineOption);
    for (const char *folder : {SOURCE_DIR "src", SOURCE_DIR "server/content"}) {
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QFile::ReadOnly));
            // Only one of the two groups takes part in a match and the other is empty, so joining
            // them gives the name.
            for (const auto &match : picture.globalMatch(QString::fromUtf8(file.readAll())))
                names.append(match.captured(1) + match.captured(2));
        }
    }
    for (const QString &material : RuleTables::materialIds)
        names.append(MaterialLayout::pictureOf(material));
    // Taken by value, because replace() changes the string and the rule table must stay as it is.
    for (QString background : RuleTables::bgLogoArr)
        names.append("BG_" + background.replace('-', '_'));
    for (QString emblem : RuleTables::fgLogoArr)
        names.append("FG_" + emblem.replace('-', '_'));

    startAs(30, [](server::Gladiator &gladiator) {
        for (int id = 1; id <= 152; ++id)
            gladiator.cards[id] = {};
    });
    ASSERT_EQ(model().armoryObj().rows().size(), 152);
    for (const CallResult &card : model().armoryObj().rows())
        names.append(card["img"].text());
    for (const CallResult &follower : model().followersObj().rows())
        names.append("follower_" + follower["id"].text());
    const CallResult skills =
        net.ask({.destination = "amfphp", .source = "ZEVAService", .operation = "getSkills"})
            .result;
    // The exact count keeps a refused or empty reply from passing with no names to check.
    ASSERT_EQ(skills.rows().size(), 36);
    for (const CallResult &skill : skills.rows())
        names << skill["uid"].text() << skill["uid"].text() + "_dis";

    // What is left are the names without art, and a failure then lists them.
    names.removeIf(Art::exists);
    EXPECT_THAT(names, testing::IsEmpty());
}

} // namespace
