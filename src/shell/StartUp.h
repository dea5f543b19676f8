#pragma once

#include "com/models/Model.h"
#include "shell/OwnedPacks.h"

class Foreground;
class ZEVA;

/// Asks the game centre who is playing, begins the load, and starts the phone's services. One that
/// is missing or fails never stops the start.
class StartUp : public QObject
{
public:
    StartUp(ZEVA &app, Foreground &foreground);

    void run();

private:
    void checkGameCenter();
    void loadPlayerData();
    void onLoad();
    void startNotifications();
    void startInterstitials();
    void startAltInterstitials();

    ZEVA &m_app;
    Foreground &m_foreground;
    Model &m = Model::instance();
    OwnedPacks m_ownedPacks;
};
