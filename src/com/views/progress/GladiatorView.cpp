/*
 * Switches between three tabs that exist from construction on, with showTab() leaving one of them
 * visible. creationComplete() loads all three, offers the tutorial and then follows a jump request
 * left in the model.
 */
#include "com/views/progress/GladiatorView.h"

GladiatorView::GladiatorView(QObject *parent)
    : Screen(parent)
{
    connect(&bttnInfo, &BannerButton::tapped, this, [this] { showTab(infoView); });
    connect(&bttnStats, &BannerButton::tapped, this, [this] { showTab(statsView); });
    connect(&bttnSkills, &BannerButton::tapped, this, [this] { showTab(skillsView); });
    bttnStats.cnt.setBinding([this] { return *m.currentStatPoints; });
    bttnSkills.cnt.setBinding([this] { return *m.currentSkillPoints; });
    showTab(infoView);
}

void GladiatorView::creationComplete()
{
    infoView.onLoad();
    statsView.onLoad();
    skillsView.onLoad();
    offerTutorial("gladiator",
                  "This is where you view the stats for your Gladiator, how many losses you have, "
                  "deaths, and the misery. I guess you can view your victories and such here "
                  "also... You have the ability to increase your Stats and Skill Tree as well, do "
                  "so to make yourself stronger!");
    // The request is cleared as it is read, so it does not act again at a later opening. The
    // selected button is set by hand, because showTab() changes the tabs and not the buttons.
    if (*m.goToBypass == u"skills") {
        shell().deactivateLoading();
        m.setGoToBypass("");
        showTab(statsView);
        bttnInfo.startSelected = false;
        bttnStats.startSelected = true;
    }
}

void GladiatorView::resetView()
{
    infoView.visible = statsView.visible = skillsView.visible = false;
}

void GladiatorView::showTab(Component &tab)
{
    // Hiding every tab first means that no caller has to know which one was showing.
    resetView();
    tab.visible = true;
}

#include "moc_GladiatorView.cpp"
