#include "ui/ArtAhead.h"

#include "support/GameTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

bool isCached(const QString &name, QSize size)
{
    return Art::fromCacheAlone([&] { Art::image(name, size); });
}

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ArtAhead, TheNextStartDrawsAheadWhatTheFirstScreenAskedFor)
{
    const QTemporaryDir folder;
    const QString list = folder.filePath("art");
    {
        ArtAhead ahead(list);
        Art::image("icon_rank", {31, 29});
        Art::image("assets/images/qd/icons/icon_pit.png", {23, 21});
        Art::image("icon_rank", {31, 29});
        ahead.keep();
        // Only the first frame that shows a screen counts.
        Art::image("icon_gold", {27, 25});
        ahead.keep();
        QThreadPool::globalInstance()->waitForDone();
    }
    EXPECT_EQ(contentOf(list), "icon_pit 23 21\nicon_rank 31 29\n");

    // Like a later start at another size: nothing of that is drawn yet.
    QFile file(list);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("icon_rank 37 35\n../icon_rank 5 5\n/icon_rank 6 6\nnothing 7 7\nicon_rank 0 8\n"
               "icon_rank 99999 9\nicon_rank 10\nicon_rank ten 10\n\n\xff\xfe 11 11\n");
    file.close();
    EXPECT_FALSE(isCached("icon_rank", {37, 35}));
    {
        ArtAhead ahead(list);
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_TRUE(isCached("icon_rank", {37, 35}));
        Art::image("icon_gold", {13, 11});
        ahead.keep();
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_FALSE(isCached("icon_rank", {10, 10}));
    }
    // Written anew, without the lines that were passed over.
    EXPECT_EQ(contentOf(list), "icon_gold 13 11\nicon_rank 37 35\n");
}

TEST(ArtAhead, AListThatHoldsAlreadyIsNotWrittenAgain)
{
    const QTemporaryDir folder;
    const QString list = folder.filePath("art");
    QFile file(list);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    // A line that a new list would not have shows whether it was written.
    file.write("icon_gold 41 39\nicon_gold\n");
    file.close();

    ArtAhead ahead(list);
    Art::image("icon_gold", {41, 39});
    ahead.keep();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(contentOf(list), "icon_gold 41 39\nicon_gold\n");
}

} // namespace
