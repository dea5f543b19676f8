#pragma once

#include <QStringList>

/// The settings of an installation. Nothing here has a built-in value; `zeva.example.ini` says
/// what each key means.
struct Config
{
    QString server;
    QString platform;

    QString billingLicenceKey;
    QString storeAppId;
    QString facebookAppId;

    QString interstitialAndroidId;
    QString interstitialIosId;
    QString altInterstitialAndroidId;
    QString altInterstitialAndroidSignature;
    QString altInterstitialIosId;
    QString altInterstitialIosSignature;
    QString offerNetworkAndroidKey;
    QString offerNetworkIosKey;

    QString websiteLink;
    QString sharePictureLink;
    QString appStoreLink;
    QString playStoreLink;

    QStringList testAccounts;
    QString resetMarker;

    /// Set by a flag alone: whether the figure's debug keys get key events.
    bool debugKeys = false;

    /// Reads an INI file. Throws PlatformError, with a message for the user, when it is unusable.
    static Config fromFile(const QString &path);
};
