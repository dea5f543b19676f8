#include "shell/ServerSettings.h"

#include "platform/Platform.h"
#include "shell/Overlays.h"
#include "shell/ZEVA.h"

#include <QVersionNumber>

namespace {

constexpr int offensiveStyles = 6;
constexpr int defensiveStyles = 7;
constexpr int startsBetweenSales = 3;
const QString builtInConscriptTable = "10000:10,8000:20,6000:40,4000:80,2000:100";

StyleTables styleTables(const CallResult &locale, const QString &kind, int styles)
{
    StyleTables tables;
    for (int level = 0; level <= highestLudusLevel; ++level) {
        const QString suffix = level > 0 ? '_' + QString::number(level) : QString();
        for (int style = 1; style <= styles; ++style) {
            tables[level].append(
                {locale[kind + "_style_title_" + QString::number(style)].text(),
                 locale[kind + "_style_desc_" + QString::number(style) + suffix].text()});
        }
    }
    return tables;
}

bool isAppleDevice()
{
    bool isApple = false;
    guarded([&] { isApple = platform().notifications->deviceDetails().isApple(); });
    return isApple;
}

} // namespace

bool isNewerThanApp(const QString &version)
{
    return QVersionNumber::fromString(version).normalized()
           > QVersionNumber::fromString(ZEVA::appVersion).normalized();
}

ServerSettings::ServerSettings(ZEVA &app)
    : m_app(app)
{
}

void ServerSettings::apply(const CallResult &reply)
{
    if (reply["LOCALE"].present()) {
        m.locale = reply["LOCALE"];
        checkLudusLocales();
    }

    // An empty value means that the server gives none.
    const CallResult settings = reply.row(0);
    const auto take = [&settings]<class T>(const char *key, Field<T> &field) {
        const CallResult value = settings[key];
        if (value.text().isEmpty())
            return;
        if constexpr (std::is_same_v<T, double>)
            field = value.number();
        else if constexpr (std::is_same_v<T, bool>)
            field = value.text() != u"0";
        else
            field = value.text();
    };
    take("allow_facebook", m.use_fb);
    take("allow_extra_video", m.allowExtraVideo);
    take("rdcst", m.rdcst);
    take("exchange_cost", m.exchngcst);
    take("ludus_cost", m.ludusCreationCost);
    take("bounty_cost", m.bountyCost);
    take("interstitial_ios_id", m.interstitialiOSID);
    take("interstitial_android_id", m.interstitialAndroidID);
    take("ad_version", m.adVersion);
    m.conscript_data = splitList(settings["conscript"].present() ? settings["conscript"].text()
                                                                 : builtInConscriptTable);
    if (settings["season_data"].present())
        m.seasonData = settings["season_data"].list(':');
    m_app.log("GET ZEVA DATA: called");

    connectOfferNetwork(settings["offer_tokens"].text());
    if (settings["use_offerwall"].text() == u"1")
        m.showOfferwall = true;
    countSale(settings);
}

void ServerSettings::followUp(const CallResult &settings)
{
    guarded([this] { checkRatingPrompt(); });
    m_app.overlays().rewards.close();
    m_app.overlays().viewenemy.close();

    if (m.getGameData("zevasettingssound") == u"1")
        m_app.soundOn();
    else
        m_app.soundOff();
    m.allowNotifications = m.getGameData("zevanotifications") != u"0";

    guarded([this] { reportDevice(); });
    checkRequiredVersion(settings);
    guarded([this] { setUpFacebook(); });
    if (m.arenaSeason["SEASON"].number() > toNumber(m.getGameData("zeva_season_rewards")))
        m_app.showArenaRewards(m.arenaSeason);
}

void ServerSettings::checkLudusLocales()
{
    m.offensiveStyleArr = styleTables(m.locale, "off", offensiveStyles);
    m.defensiveStyleArr = styleTables(m.locale, "def", defensiveStyles);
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
    m.offertokens = true;
    m.showOfferwall = m.showOfferwall || !isApple;
    guarded([&] {
        const Config &config = platform().config;
        platform().offerNetwork->connectWithKey(isApple ? config.offerNetworkIosKey
                                                        : config.offerNetworkAndroidKey);
        m_app.setUser();
        m.use_fb = m.use_fb || !isApple;
    });
    m.offerwallFound = m.getGameData("offerseen") == u"1";
}

void ServerSettings::countSale(const CallResult &settings)
{
    if (settings["show_sale"].text() != u"1" || m.gladiatorName->isEmpty())
        return;
    const double starts = toNumber(m.getGameData("show_sales"));
    if (starts == 0)
        m_app.showSale(settings["sale_title"].text(), settings["sale_text"].text());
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
    m.ratingPromptActive = true;
}

void ServerSettings::reportDevice()
{
    const DeviceDetails device = platform().notifications->deviceDetails();
    m.deviceType = device.manufacturer;
    const QString report =
        QStringList{device.os, device.manufacturer, device.model, device.name}.join(':')
        + (device.jailbroken ? " (YES) " : " (NO) ") + ZEVA::appVersion;
    CallNode::fresh(this).sendCall(remote::updateDevice, m.gladiatorName, report);
}

void ServerSettings::checkRequiredVersion(const CallResult &settings)
{
    // A version with two points does not read as a number, and so never locks anyone out.
    const CallResult required = settings["required_app_version"];
    if (!(required.number() > 0) || !isNewerThanApp(required.text()))
        return;
    m.updateURL = settings[isAppleDevice() ? "ios_update_url" : "android_update_url"].text();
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
