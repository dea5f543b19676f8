#pragma once

#include "com/utils/EventDispatcher.h"

class Overlay;
struct FoundItemRecord;
struct MaterialBundle;

enum class ScreenId {
    ArenaDuelsView,
    ArenaView,
    ArmoryCardView,
    ArmoryView,
    ArsenalCardView,
    ArsenalView,
    BathsView,
    ClassSelectionView,
    CoffersView,
    FaqView,
    FollowersView,
    GladiatorView,
    HomeView,
    LoadingView,
    LudusView,
    NameSelectionView,
    PitsView,
    PrayView,
    TaskView,
    TheatreView,
    TribuneView,
    WantedView,
    WelcomeView,
};

/// The application object as everything below it sees it. Screens and overlays are its children,
/// so their events bubble up to it, and one of them can listen here for those of another.
class Shell : public EventDispatcher
{
public:
    Shell();
    ~Shell() override;

    /// Writes a line to the debug log.
    virtual void log(const QString &message) = 0;

    /// Opens a new screen, unless the loading overlay, the alert or a level gate is in the way.
    virtual void goTo(ScreenId screen, bool skipLevelGates = false) = 0;
    /// Opens the Arena on a duel against `defender`, past the level gates. While a call keeps the
    /// loading overlay up, the Arena opens once it is down; a duel that cannot start then is
    /// dropped, and no later visit to the Arena fights it.
    virtual void goToDuel(const QString &defender) = 0;
    /// Null before the first screen.
    virtual EventDispatcher *activeScreen() const = 0;
    virtual void setTabBarEnabled(bool enabled) = 0;
    virtual void activateLoading() = 0;
    virtual void deactivateLoading() = 0;

    virtual void loadGladiator() = 0;
    /// Has the server settle every regeneration, and brings all the player's figures up to date.
    virtual void updateAllStats() = 0;
    virtual void levelUp() = 0;
    virtual void setUser() = 0;
    virtual void setChatBubble(const QString &player, const QString &text) = 0;
    virtual void updateLogo(const QString &crest) = 0;

    /// While the application listeners are on, going to the background asks to exit.
    virtual void enableListeners() = 0;
    virtual void disableListeners() = 0;
    virtual void soundOn() = 0;
    virtual void soundOff() = 0;
    /// Tells the satchel picker that a video of the offer network has ended.
    virtual void offerNetworkSuccess() = 0;

    virtual void showAlert(const QString &title, const QString &text, const QString &url = {}) = 0;
    virtual void showArenaRewards(const CallResult &season) = 0;
    virtual void showBounty(const QString &name) = 0;
    virtual void showBountyResults(double tokens, double coins) = 0;
    virtual void showBug() = 0;
    virtual void showBuilding(const QString &id, const CallResult &mats, bool hide,
                              double level) = 0;
    virtual void showBundle(const MaterialBundle &amounts) = 0;
    virtual void showChat() = 0;
    /// "avatar" for the editor, or the offer "endurance", "willpower", "funds" or "mama".
    virtual void showCustomize(const QString &section = "avatar") = 0;
    virtual void showEnemy(const QString &name, bool hideAttack = false) = 0;
    virtual void showMat(const QString &materialId) = 0;
    virtual void showPitsAlert(const QString &kind, const QString &text,
                               const QString &random = "0", const QString &rare = "0",
                               const QString &epic = "0", const QString &fame = "0") = 0;
    virtual void showPlayerLudus(const CallResult &reply) = 0;
    virtual void showRewards(const QString &text = {}, const QString &kind = {},
                             const QString &title = {}) = 0;
    virtual void showSkills(const CallResult &skill, double treePoints, double skillPoints) = 0;
    virtual void showTuts(const QString &screenKey, const QString &text) = 0;
    virtual void showUA(const FoundItemRecord &item) = 0;

    /// Hides the overlay, with what closing it brings: the screen that waited for the alert opens,
    /// the Ludus opens again after an order given from the profile, the news item is marked read.
    virtual void hide(Overlay &overlay) = 0;
    /// For the profile, which may lie over the chat: an attack from it leaves both.
    virtual void hideChat() = 0;

    /// The alert for a server that cannot be reached, or whose reply cannot be used.
    void showServerProblem();
    /// Takes that alert down, if it is the one on show.
    virtual void hideServerProblem() = 0;

protected:
    static inline const QString serverProblemTitle = "We seem to have a problem...";
};

Shell &shell();
