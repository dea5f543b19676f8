#pragma once

#include "com/utils/CallNode.h"
#include "com/utils/Shell.h"
#include "shell/ServerSettings.h"

/// The shell's own calls: the gladiator's load and the settings, which lead to the first screen,
/// the refresh of all stats, and the confirmation of a new level.
class Loader : public QObject
{
public:
    explicit Loader(ZEVA &app);

    /// Has this screen opened after the load, in place of the one that the player would get.
    void setFirstScreen(std::optional<ScreenId> screen) { m_wantedScreen = screen; }
    /// Opens the first screen, if an alert has kept it from opening.
    void openPendingScreen();

    void loadGladiator();
    void callSettings();
    void updateAllStats();
    void levelUp();

private:
    void onNodeLoadGladiator(const CallResult &reply);
    void showNews(const NewsItemRecord &item, const QStringList &readIds);
    void onNode(const CallResult &reply);
    ScreenId firstScreen() const;
    void onAllStatUpdate(const CallResult &reply);
    void onNodeLevelUp(const CallResult &reply);

    ZEVA &m_app;
    Model &m = Model::instance();
    ServerSettings m_settings;
    // A node for each purpose, since a node remembers only its latest call.
    CallNode CN{this};
    CallNode m_refreshNode{this};
    CallNode m_levelNode{this};
    bool newGame = true;
    bool m_screenPending = false;
    std::optional<ScreenId> m_wantedScreen;
};
