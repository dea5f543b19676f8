/*
 * Turns an INI file into a Config by going through its keys once and looking each up in a table of
 * text members. A file that cannot be read, does not parse or holds an unknown key ends in a
 * PlatformError, so a half-filled Config is never returned. A key that is absent is no error: its
 * member stays empty.
 */
#include "platform/Config.h"

#include "platform/PlatformError.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>

namespace {

// A text setting needs an entry here besides its member, or fromFile refuses a file that uses it.
const QHash<QString, QString Config::*> textKeys{
    {"server", &Config::server},
    {"platform", &Config::platform},
    {"store/licence_key", &Config::billingLicenceKey},
    {"store/app_id", &Config::storeAppId},
    {"social/facebook_app_id", &Config::facebookAppId},
    {"adverts/interstitial_android_id", &Config::interstitialAndroidId},
    {"adverts/interstitial_ios_id", &Config::interstitialIosId},
    {"adverts/alt_android_id", &Config::altInterstitialAndroidId},
    {"adverts/alt_android_signature", &Config::altInterstitialAndroidSignature},
    {"adverts/alt_ios_id", &Config::altInterstitialIosId},
    {"adverts/alt_ios_signature", &Config::altInterstitialIosSignature},
    {"adverts/offers_android_key", &Config::offerNetworkAndroidKey},
    {"adverts/offers_ios_key", &Config::offerNetworkIosKey},
    {"links/website", &Config::websiteLink},
    {"links/share_picture", &Config::sharePictureLink},
    {"links/app_store", &Config::appStoreLink},
    {"links/play_store", &Config::playStoreLink},
    {"accounts/reset_marker", &Config::resetMarker},
};

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw PlatformError(QString("The config file %1 %2.").arg(path, reason).toStdString());
}

} // namespace

Config Config::fromFile(const QString &path)
{
    // QSettings takes a missing file for an empty one without an error, so this has to be checked
    // first.
    if (const QFileInfo info(path); !info.isFile() || !info.isReadable())
        refuse(path, "cannot be read");
    const QSettings file(path, QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    if (file.status() != QSettings::NoError)
        refuse(path, "is not an INI file");

    Config config;
    for (const QString &key : keys) {
        // QSettings splits every value at its commas.
        const QStringList parts = file.value(key).toStringList();
        // The account list keeps the parts, while a text gets its commas back: a,b arrives as two
        // parts and is stored as a,b.
        if (key == u"accounts/test_names")
            config.testAccounts = parts;
        else if (const auto member = textKeys.value(key))
            config.*member = parts.join(',');
        else
            refuse(path, "has the unknown key " + key);
    }
    // Empty parts are no names: a,,b leaves a and b.
    config.testAccounts.removeAll(QString());
    return config;
}
