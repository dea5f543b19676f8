/*
 * Runs the start as a chain of steps joined by signals. The game centre check leads to onLoad()
 * from each of its outcomes: no support, not available, login failed, player loaded or player not
 * loaded. The player's id travels through the model, so it has to be stored before onLoad() reads
 * it to choose between loading a gladiator and asking for the settings alone. The phone's services
 * start after that request, most of them guarded one by one, so that a failure in one leaves the
 * next to run.
 */
#include "shell/StartUp.h"

#include "figure/AssetBase.h"
#include "platform/Platform.h"
#include "shell/Overlays.h"
#include "shell/ZEVA.h"

StartUp::StartUp(ZEVA &app, Foreground &foreground)
    : m_app(app)
    , m_foreground(foreground)
{
}

void StartUp::run()
{
    m_app.log("CREATION COMPLETE CALLED");
    m_app.log(platform().sharing->isSupported() ? "SOCIAL SHARING INITIATED"
                                                : "SOCIAL SHARING NOT VALID HERE");
    // guarded() answers true when the work failed, so a check that breaks off still leads to the
    // load.
    if (guarded([this] { checkGameCenter(); }))
        onLoad();
}

void StartUp::checkGameCenter()
{
    m_app.log("GAME CENTER CHECK");
    GameCenter *centre = platform().gameCenter.get();
    if (!centre->isSupported()) {
        onLoad();
        return;
    }
    if (!centre->isAvailable()) {
        m_app.log("GAME CENTER IS NOT ENABLED ON THIS PHONE");
        onLoad();
        return;
    }
    // Both answers are connected before authenticate() is called, so one that comes during the
    // call is not missed.
    connect(centre, &GameCenter::authenticationFailed, this, [this] {
        m_app.log("GAME CENTER LOGIN FAILED");
        onLoad();
    });
    connect(centre, &GameCenter::authenticated, this, &StartUp::loadPlayerData);
    centre->authenticate();
}

void StartUp::loadPlayerData()
{
    m_app.log("GAME CENTER LOGIN SUCCESS");
    GameCenter *centre = platform().gameCenter.get();
    connect(centre, &GameCenter::playersLoaded, this,
            [this](const QList<GameCenter::Player> &players) {
                m_app.log("GAME CENTER DATA RETURNED");
                for (const GameCenter::Player &player : players) {
                    m_app.log("GAME CENTER PLAYER: " + player.alias + " / " + player.id);
                    // Each player overwrites the one before, but only the local player's id was
                    // asked for. An empty list leaves the stored id as it was, and the load goes
                    // on with that.
                    m.setMyPlayerID(player.id);
                }
                onLoad();
            });
    // Serves both the signal and a call that fails outright. With the id emptied, only a
    // gladiator's name can still make onLoad() load a character.
    const auto onFailure = [this] {
        m_app.log("GAME CENTER DATA ERROR");
        m.setMyPlayerID("");
        onLoad();
    };
    connect(centre, &GameCenter::playersFailed, this, onFailure);
    if (guarded([centre] { centre->loadPlayers({centre->localPlayerId()}); }))
        onFailure();
}

void StartUp::onLoad()
{
    // Cuts every connection from the game centre to this object, so a late or repeated answer
    // cannot run the load a second time.
    platform().gameCenter->disconnect(this);

    // A lone "-" counts as no id. With no name and the id "-", only the settings are called; with
    // no name and any other id that is not empty, the gladiator is loaded.
    const bool hasIdentity = !m.myPlayerID->isEmpty() && *m.myPlayerID != u"-";
    if (!m.gladiatorName->isEmpty() || hasIdentity) {
        m_app.loadGladiator();
    } else {
        m_app.log("NO CHARACTER - FRESH LOAD");
        m_app.callSettings();
    }

    AssetBase::init();
    guarded([this] { startNotifications(); });
    m_app.statusbar.reminders.checkLocalNotifications();
    guarded([this] { m_ownedPacks.start(); });
    guarded([this] { startInterstitials(); });
    guarded([this] { startAltInterstitials(); });
    m_app.overlays().rewards.onAdvertsStarted();

    // The title picture stands for this first wait.
    m_app.deactivateLoading();
}

void StartUp::startNotifications()
{
    Notifications *service = platform().notifications.get();
    if (!service->isSupported())
        return;
    service->registerForNotifications();
    // Foreground, not this object, receives these, so the game centre's disconnect in onLoad()
    // does not touch them.
    connect(service, &Notifications::appMaximized, &m_foreground, &Foreground::onMaximized);
    connect(service, &Notifications::appMinimized, &m_foreground, &Foreground::onMinimized);
}

void StartUp::startInterstitials()
{
    Interstitials &network = *platform().interstitials;
    if (!network.isSupported()) {
        m_app.log("INTERSTITIAL NOT SUPPORTED");
        return;
    }
    m_app.log("INTERSTITIAL SUPPORTED");
    network.init(m.interstitialAndroidID, m.interstitialiOSID);
    AdvertFlow::useTestDeviceForTestAccount();
    // Reached only when the calls above went through, so the flag is not set for a network that is
    // unsupported or fails to start.
    m.setInterstitialInitiated(true);
}

void StartUp::startAltInterstitials()
{
    AltInterstitials &network = *platform().altInterstitials;
    const Config &config = platform().config;
    // Each platform has an id and a signature of its own. On neither of them the method returns
    // before the flag is set.
    if (network.isAndroid())
        network.start(config.altInterstitialAndroidId, config.altInterstitialAndroidSignature);
    else if (network.isIos())
        network.start(config.altInterstitialIosId, config.altInterstitialIosSignature);
    else
        return;
    m.setAltInterstitialInitiated(true);
}
