/*
 * Joins the bars, the navigator, the overlays and the helpers of the shell in one object that they
 * reach each other through. Overrides are open to code that knows only Shell; the rest, such as
 * callSettings() and showSale(), need a ZEVA. Short methods forward to the helper that does the
 * work, and the others are defined in two source files, one for the overlays and one for the moves
 * between screens. The order of the members matters, as later ones are built from earlier ones.
 */
#pragma once

#include "com/views/hud/LoadingLayout.h"
#include "com/views/hud/StatusBar.h"
#include "com/views/hud/tabNavigationBar.h"
#include "shell/Foreground.h"
#include "shell/Loader.h"
#include "shell/Navigator.h"
#include "shell/OverlayStack.h"
#include "shell/StartUp.h"

struct Overlays;

/// The application object. It holds the bars, the screen and the overlays, and hands the rest of
/// its work to StartUp, Loader and Foreground.
class ZEVA : public Shell
{
    Q_OBJECT
    QML_VIEW
public:
    // Held without a prefix; the constructor adds the letter, so the status bar gets "v2.17.0".
    static inline const QString appVersion = "2.17.0";

    ZEVA();
    // Defined in the source file, where Overlays is a complete type: the unique_ptr below cannot
    // delete one that is only declared.
    ~ZEVA() override;

    // The stack is given the tab bar and the navigator, and the constructor gives the stack to the
    // overlays. Members are built in the order they are declared, so this order has to stay.
    CHILD(Navigator, vn)
    CHILD(tabNavigationBar, navbar)
    CHILD(StatusBar, statusbar)
    CHILD(LoadingTextLayout, firstLoadTxt)
    CHILD(OverlayStack, stack, navbar, vn)
    /// The title stands while no screen is shown.
    FIELD(bool, showsTitle)
    /// The backdrop between the bars, which the Capital covers whole while it stands still.
    FIELD(bool, showsBackdrop)
    Overlays &overlays() const { return *m_overlays; }

    /// Starts the phone's services and loads the game. With `screen`, that opens after the load.
    void start(std::optional<ScreenId> screen = {});
    void showBars(bool shown);
    void shareViaSms();
    Q_INVOKABLE void openFaqs();

    void log(const QString &message) override;
    // `skipLevelGates` passes over the level check alone; a visible alert or loading overlay still
    // stops the move.
    void goTo(ScreenId screen, bool skipLevelGates = false) override;
    void goToDuel(const QString &defender) override;
    EventDispatcher *activeScreen() const override { return vn.active(); }
    // Changes only whether the bar is enabled; whether it is seen is up to showBars() and goTo().
    void setTabBarEnabled(bool enabled) override { navbar.enabled = enabled; }
    void activateLoading() override;
    void deactivateLoading() override;

    void loadGladiator() override { m_loader.loadGladiator(); }
    void callSettings() { m_loader.callSettings(); }
    void updateAllStats() override { m_loader.updateAllStats(); }
    void levelUp() override { m_loader.levelUp(); }
    void setUser() override;
    void setChatBubble(const QString &player, const QString &text) override;
    void updateLogo(const QString &crest) override;

    // goTo() calls this whenever the listeners are off, so disabling them lasts no longer than
    // until the next move.
    void enableListeners() override { m_foreground.enableListeners(); }
    void disableListeners() override { m_foreground.disableListeners(); }
    bool listenersActive() const { return m_foreground.listenersActive(); }
    void soundOn() override;
    void soundOff() override;
    void offerNetworkSuccess() override;

    void showAlert(const QString &title, const QString &text, const QString &url = {}) override;
    void showArenaRewards(const CallResult &season) override;
    void showBounty(const QString &name) override;
    void showBountyResults(double tokens, double coins) override;
    void showBug() override;
    void showBuilding(const QString &id, const CallResult &mats, bool hide, double level) override;
    void showBundle(const MaterialBundle &amounts) override;
    void showChat() override;
    // Called without a section it opens the avatar overlay. C++ takes a default argument from the
    // type the call is made through, not from the override, so the defaults here and in Shell have
    // to agree.
    void showCustomize(const QString &section = "avatar") override;
    void showDaily();
    void showDailyResults(const CallResult &daily);
    void showEnemy(const QString &name, bool hideAttack = false) override;
    void showLevelUp(const QString &level);
    void showMat(const QString &materialId) override;
    void showPitsAlert(const QString &kind, const QString &text, const QString &random = "0",
                       const QString &rare = "0", const QString &epic = "0",
                       const QString &fame = "0") override;
    void showPlayerLudus(const CallResult &reply) override;
    void showRewards(const QString &text = {}, const QString &kind = {},
                     const QString &title = {}) override;
    void showSale(const QString &title, const QString &html);
    void showSkills(const CallResult &skill, double treePoints, double skillPoints) override;
    void showTuts(const QString &screenKey, const QString &text) override;
    void showUA(const FoundItemRecord &item) override;
    void showUpdates(const QString &id, const QString &html);

    // Use this and not the stack for an overlay whose closing has consequences, such as the alert.
    // The loading overlay has none here, so deactivateLoading() goes to the stack directly.
    void hide(Overlay &overlay) override;
    void hideChat() override;
    void hideServerProblem() override;

private:
    void openPendingDuel();

    // The same instance StartUp holds, which is how the player's id and the flags set there are
    // seen here.
    Model &m = Model::instance();
    /// The defender of a duel that waits for the loading overlay to go down.
    QString m_pendingDuel;
    // Stands above the three helpers, so it is built before them and destroyed after them;
    // StartUp, for one, reaches the overlays through this object.
    std::unique_ptr<Overlays> m_overlays;
    Foreground m_foreground{*this};
    Loader m_loader{*this};
    // Takes m_foreground by reference, so it has to be declared below it.
    StartUp m_startUp{*this, m_foreground};
};
