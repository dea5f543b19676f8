/*
 * Checks that the example file names every setting and leaves it empty, that values survive
 * reading unchanged, and that an unusable file raises a PlatformError with its reason. Texts pass
 * through read(), which puts them in a temporary file because Config loads from a path.
 */
#include "platform/Config.h"

#include "platform/PlatformError.h"
#include "support/Printers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace {

Config read(const QString &text)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(text.toUtf8());
    // Closing flushes the text to the disk before Config opens the file by name; the file itself
    // is removed on return.
    file.close();
    return Config::fromFile(file.fileName());
}

QStringList textsOf(const Config &c)
{
    // The order is that of the keys in the example file, since the first test compares the two
    // lists entry by entry.
    return {c.server,
            c.platform,
            c.billingLicenceKey,
            c.storeAppId,
            c.facebookAppId,
            c.interstitialAndroidId,
            c.interstitialIosId,
            c.altInterstitialAndroidId,
            c.altInterstitialAndroidSignature,
            c.altInterstitialIosId,
            c.altInterstitialIosSignature,
            c.offerNetworkAndroidKey,
            c.offerNetworkIosKey,
            c.websiteLink,
            c.sharePictureLink,
            c.appStoreLink,
            c.playStoreLink,
            c.testAccounts.join(','),
            c.resetMarker};
}

TEST(Config, TheExampleSetsNothingAndHasAKeyForEverySetting)
{
    QFile file(SOURCE_DIR "zeva.example.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString example = file.readAll();
    EXPECT_EQ(textsOf(read(example)).join(""), "");
    EXPECT_TRUE(read(example).testAccounts.isEmpty());

    // Each empty key is given its own name as value, so "server=" becomes "server=server". A
    // setting that is read from the wrong key, or not at all, then shows up in the comparison.
    const QRegularExpression emptyKey(R"(^(\w+)=$)", QRegularExpression::MultilineOption);
    QStringList keys;
    for (const QRegularExpressionMatch &key : emptyKey.globalMatch(example))
        keys.append(key.captured(1));
    EXPECT_EQ(textsOf(read(example.replace(emptyKey, R"(\1=\1)"))), keys);
}

TEST(Config, ValuesKeepTheirPunctuationAndNamesAreAList)
{
    const Config config = read("server=https://example.org/a,b?c=d\n"
                               "[store]\nlicence_key=MII+B/w==\n"
                               "[accounts]\ntest_names=Crixus, Varro\n");
    // The comma splits only the list of names; in a plain text it stays.
    EXPECT_EQ(config.server, "https://example.org/a,b?c=d");
    EXPECT_EQ(config.billingLicenceKey, "MII+B/w==");
    EXPECT_EQ(config.testAccounts, (QStringList{"Crixus", "Varro"}));
}

TEST(Config, AnUnusableFileIsRefusedWithTheReason)
{
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    // A folder exists but cannot be read as a file.
    EXPECT_THAT([] { Config::fromFile(SOURCE_DIR "tests"); },
                ThrowsMessage<PlatformError>(HasSubstr("cannot be read")));
    EXPECT_THAT([] { read("just some words\n"); },
                ThrowsMessage<PlatformError>(HasSubstr("is not an INI file")));
    EXPECT_THAT([] { read("[links]\nwebsight=x\n"); },
                ThrowsMessage<PlatformError>(HasSubstr("unknown key links/websight")));
}

} // namespace
