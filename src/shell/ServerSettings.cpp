/*
 * Puts the server's settings into effect in two steps around the opening of the first screen. The
 * first fills the model, connects the offer network and counts the sale notice. The second handles
 * what can wait: the rating prompt, rewards left open, sound, the device report, the required
 * version and Facebook. Platform work is guarded piece by piece, so that one failure does not keep
 * the later steps from running.
 */
#include "shell/ServerSettings.h"

#include "platform/Platform.h"
#include "shell/Overlays.h"
#include "shell/ZEVA.h"

#include <QVersionNumber>

namespace {

constexpr int startsBetweenSales = 3;

bool isAppleDevice()
{
    // Stays false when the details cannot be read, so such a device is handled as Android.
    bool isApple = false;
    guarded([&] { isApple = platform().notifications->deviceDetails().isApple(); });
    return isApple;
}

} // namespace

bool isNewerThanApp(const QString &version)
{
    // Compares number by number, so 1.10 is newer than 1.9. Normalising drops trailing zeros,
    // without which 1.2.0 would count as newer than 1.2. Text that holds no version is never
    // newer.
    return QVersionNumber::fromString(version).normalized()
           > QVersionNumber::fromString(ZEVA::appVersion).normalized();
}

ServerSettings::ServerSettings(ZEVA &app)
    : m_app(app)
{
}

void ServerSettings::apply(const ServerSettingsRecord &settings)
{
    if (settings.locale.present())
        m.takeLocale(settings.locale);

    m.takeSettings(settings.settings);
    m_app.log("GET ZEVA DATA: called");

    connectOfferNetwork(settings.offerTokens);
    countSale(settings);
}

void ServerSettings::followUp(const ServerSettingsRecord &settings)
{
    guarded([this] { checkRatingPrompt(); });
    m_app.overlays().rewards.close();
    // The server counted that opening when it made the offer, and keeps the offer until it is
    // taken.
    if (const auto kind = m_app.overlays().rewards.leftOpen(); kind && !m.gladiatorName->isEmpty())
        m_app.showRewards({}, *kind);
    m_app.overlays().viewenemy.close();

    if (m.getGameData("zevasettingssound") == u"1")
        m_app.soundOn();
    else
        m_app.soundOff();
    // Sound needs a saved "1", while notifications are off only at "0". A value that is neither
    // therefore means silence, but with notifications allowed.
    m.setAllowNotifications(m.getGameData("zevanotifications") != u"0");

    guarded([this] { reportDevice(); });
    checkRequiredVersion(settings);
    guarded([this] { setUpFacebook(); });
    // With 4 saved, season 5 brings up the rewards; with 5 saved it does not.
    if (m.arenaSeasonNumber() > toNumber(m.getGameData("zeva_season_rewards")))
        m_app.showArenaRewards(m.arenaSeason());
}

void ServerSettings::connectOfferNetwork(const QString &offerTokens)
{
    if (offerTokens.isEmpty())
        return;
    m_app.log("GET ZEVA DATA: offer_tokens = " + offerTokens);
    if (offerTokens != u"1")
        return;
    m_app.log("GET ZEVA DATA: offer_tokens is active");

    const bool isApple = isAppleDevice();
    m_app.log(isApple ? "OFFER NETWORK FOR APPLE" : "OFFER NETWORK FOR ANDROID");
    m.useOfferTokens(isApple);
    // If connecting fails, the steps after it in this block are skipped, and the model is not told
    // of a connection.
    guarded([&] {
        const Config &config = platform().config;
        platform().offerNetwork->connectWithKey(isApple ? config.offerNetworkIosKey
                                                        : config.offerNetworkAndroidKey);
        m_app.setUser();
        m.offerNetworkConnected(isApple);
    });
    m.setOfferwallFound(m.getGameData("offerseen") == u"1");
}

void ServerSettings::countSale(const ServerSettingsRecord &settings)
{
    // A load without a sale or without a gladiator leaves the count where it is.
    if (!settings.showSale || m.gladiatorName->isEmpty())
        return;
    const double starts = toNumber(m.getGameData("show_sales"));
    if (starts == 0)
        m_app.showSale(settings.saleTitle, settings.saleText);
    // The saved count runs 0, 1, 2, 3 and back to 0. The sale shows at 0, so three counted loads
    // pass before it shows again.
    m.saveGameData("show_sales", toText(starts < startsBetweenSales ? starts + 1 : 0));
}

void ServerSettings::checkRatingPrompt()
{
    RatingPrompt *prompt = platform().ratingPrompt.get();
    if (!prompt->isSupported() || m.ratingPromptActive)
        return;
    prompt->create(
        {.storeAppId = platform().config.storeAppId,
         .title = "Bathe the sands in blood!",
         .message = "Help draw more Gladiators to the sands of the Arena by rating ZEVA 5 stars!",
         .accept = "Yes, bring it on!",
         .later = "Ask later, I'm weak right now...",
         .decline = "I am dead, leave me alone...",
         .launchesBeforePrompt = 3,
         .eventsBeforePrompt = 0,
         .daysBeforePrompt = 0,
         .daysBeforeReminder = 1});
    connect(platform().runtime.get(), &Runtime::invoked, this,
            [prompt] { guarded([prompt] { prompt->applicationLaunched(); }); });
    // Set last, so that a failure above leaves the next load free to try again. Once set, it keeps
    // a second load from connecting the launch signal twice.
    m.setRatingPromptActive(true);
}

void ServerSettings::reportDevice()
{
    const DeviceDetails device = platform().notifications->deviceDetails();
    m.setDeviceType(device.manufacturer);
    // Gives text of the form "os:manufacturer:model:name (NO) 2.1.0".
    const QString report =
        QStringList{device.os, device.manufacturer, device.model, device.name}.join(':')
        + (device.jailbroken ? " (YES) " : " (NO) ") + ZEVA::appVersion;
    // No handler is registered, as nothing here depends on the reply.
    CallNode::fresh(this).sendCall(remote::updateDevice, m.gladiatorName, report);
}

// With the app at 2.1.0, a required 2.3 raises the alert and a required 2.1 does not. The number
// is tested as !(x > 0) because a comparison with NaN is false, so NaN leaves here as well.
void ServerSettings::checkRequiredVersion(const ServerSettingsRecord &settings)
{
    // A version with two points does not read as a number, and so never locks anyone out.
    if (!(settings.requiredVersionNumber > 0) || !isNewerThanApp(settings.requiredAppVersion))
        return;
    // Has to come before the alert, which reads the address back from the model.
    m.setUpdateURL(isAppleDevice() ? settings.iosUpdateUrl : settings.androidUpdateUrl);
    m_app.showAlert("The Arena Has Been Upgraded",
                    "You will need to update your version of ZEVA as the Arena has been updated!",
                    m.updateURL);
}

void ServerSettings::setUpFacebook()
{
    SocialSharing *sharing = platform().sharing.get();
    if (!sharing->isSupported() || !sharing->isFacebookSupported())
        return;
    m_app.log("SOCIAL SHARING FACEBOOK SUPPORTED");
    sharing->initFacebook(platform().config.facebookAppId);

    // Cuts only the connections to this object, so handlers elsewhere stay. Without it, one failed
    // login after a second load would raise its alert twice.
    sharing->disconnect(this); // A second load sets it up again.
    connect(sharing, &SocialSharing::loggedIn, this, [this] { m_app.log("FACEBOOK LOGIN"); });
    connect(sharing, &SocialSharing::loggedOut, this,
            [this] { m_app.log("FACEBOOK UNHANDLED EVENT: loggedOut"); });
    connect(sharing, &SocialSharing::loginCancelled, this, [this] {
        m_app.log("FACEBOOK LOGIN CANCELLED");
        m.saveGameData("facebookpause", "0");
    });
    connect(sharing, &SocialSharing::loginFailed, this, [this] {
        m_app.log("FACEBOOK LOGIN FAILED");
        m_app.showAlert("An Error Has Occured...", "Your FACEBOOK login has failed...");
    });
}
