#pragma once

#include "com/utils/CallNode.h"
#include "com/views/progress/ButtonSkillTreeLayout.h"

/// The skill-tree tab. A skill unlocks when the whole tree holds enough points.
class GladiatorSkillTreeLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit GladiatorSkillTreeLayout(QObject *parent);

    FIELD(double, ptsSpent)
    FIELD(QString, statPtsTxt)
    /// Green while there are points to spend.
    FIELD(QColor, statPtsColor)
    /// "4 in the tree".
    FIELD(QString, spentTxt)
    /// There are no skills to show.
    FIELD(bool, nothingToTeach, true)
    CHILD(RowList, tiers)

    /// Asks for the skills, and fills the tree with the reply.
    void onLoad();
    /// Null for a uid that is none of the tree's.
    ButtonSkillTreeLayout *node(const QString &uid) const { return m_nodes.value(uid); }

private:
    /// The nodes by the points that unlock them.
    using Arrangement = QMap<double, QList<Component *>>;

    void onGetSkills(const CallResult &skillsObj);
    void countPoints();
    void arrange(const Arrangement &arrangement);
    void viewSkill(const ButtonSkillTreeLayout &node);

    CallNode CN{this};
    QHash<QString, ButtonSkillTreeLayout *> m_nodes;
    Arrangement m_arrangement;
};
