#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicHEAD.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Overlay.h"
#include "com/views/kit/TextField.h"

#include <QColor>

/// The profile of any gladiator, with all that the player can do to them.
class ViewEnemyLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ViewEnemyLayout(QObject *parent);

    FIELD(QString, enemyGladiator)
    /// Neither holds while the record is on its way.
    FIELD(bool, isFilled)
    FIELD(bool, isUnknown)
    /// What the profile says until the record fills it.
    FIELD(QString, lookUpText)

    FIELD(QString, gladiatorname)
    FIELD(QColor, nameColor)
    /// The player has put a bounty on this gladiator.
    FIELD(bool, isMarked)
    /// The name at the top: the record's, and the one looked up until it comes. Gold until it
    /// comes, and it stands on parchment once the record shows a mark.
    FIELD(QString, titleName)
    FIELD(QColor, titleColor)
    FIELD(bool, showsMark)
    FIELD(QString, lvlTxt)
    /// The level and the class.
    FIELD(QString, levelLine)
    /// What the Doctore makes of this gladiator, for a player whom he follows.
    FIELD(QString, vicLbl)
    CHILD(DynamicHEAD, head)
    FIELD(QString, enemyLudus)
    FIELD(QString, ludusLogo)
    FIELD(bool, hasLudus)

    FIELD(double, _fame)
    FIELD(QString, fameText)
    FIELD(double, _arenaRanking)
    FIELD(double, _fightsWon)
    FIELD(double, _fightsLost)
    FIELD(double, _kills)
    FIELD(double, _deaths)
    FIELD(double, _duelsWon)
    FIELD(double, _duelsLost)

    /// The player may give an order of the ludus about this gladiator.
    FIELD(bool, hasOrders)
    CHILD(DynamicSQ, bttnAttack, "ATTACK", "red")
    CHILD(DynamicSQ, bttnMark, "MARK")
    CHILD(DynamicSQ, bttnLead, "LEAD")
    CHILD(DynamicSQ, bttnPromote, "PROMOTE")
    CHILD(DynamicSQ, bttnDemote, "DEMOTE", "red")
    CHILD(DynamicSQ, bttnOust, "OUST", "red")
    CHILD(TextField, commentField)
    CHILD(DynamicSQ, bttnPost, "POST")

    void open(const QString &name, bool hideAttack);
    Q_INVOKABLE void viewLudus();

private:
    void reload(const QString &name);
    void onLookUp(const CallResult &reply);
    void fill(const GladiatorRecord &record);
    void showCounters(const GladiatorRecord &record);
    void showMark();
    void attack();
    void post();
    void onPost(const CallResult &reply);
    void updateMember(const QString &action);
    void onMemberUpdated(const CallResult &reply);

    /// Replaced at each opening, so that a late record never fills another's profile.
    std::optional<CallNode> m_lookUp;
    /// One post and one order at a time, so that a second tap never sends them twice.
    CallNode m_posting{this};
    CallNode m_ordering{this};
    QPropertyNotifier m_followMarks;
};
