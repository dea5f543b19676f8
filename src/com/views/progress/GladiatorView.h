/*
 * Declares a screen that owns three tab buttons and the layouts that they bring up, one at a time.
 */
#pragma once

#include "com/views/kit/BannerButton.h"
#include "com/views/kit/Screen.h"
#include "com/views/progress/GladiatorSkillTreeLayout.h"
#include "com/views/progress/GladiatorSkillsLayout.h"
#include "com/views/progress/GladiatorStatsLayout.h"

/// The gladiator's own screen: what they are, and where their points are spent.
class GladiatorView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit GladiatorView(QObject *parent);

    // The `true` goes with infoView, the tab that the constructor shows. Change the two together,
    // or the selected button and the visible tab will disagree.
    CHILD(BannerButton, bttnInfo, "Information", true)
    CHILD(BannerButton, bttnStats, "Stats")
    CHILD(BannerButton, bttnSkills, "Skill Tree")
    CHILD(GladiatorStatsLayout, infoView)
    CHILD(GladiatorSkillsLayout, statsView)
    CHILD(GladiatorSkillTreeLayout, skillsView)

    void creationComplete() override;

private:
    void resetView();
    void showTab(Component &tab);
};
