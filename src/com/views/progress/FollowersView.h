#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/ConfirmPanel.h"
#include "com/views/kit/ListParts.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/Screen.h"

class FollowerActiveLayout;

/// The Followers screen, where coin and tokens buy an income and favours.
class FollowersView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit FollowersView(QObject *parent);

    CHILD(RowList, moduleLayout)
    CHILD(ConfirmPanel, confirm)

    void creationComplete() override;
    /// Takes a reply that is the whole list of kinds.
    void onNode(const CallResult &reply);

private:
    void callSettings();
    void loadFollowers();
    void recruitFollower(const FollowerChoice &follower);
    void disbandFollower(const FollowerChoice &follower);
    void confirmDisbandFollower(const QString &id);
    void onNodeFollowersChanged(const CallResult &reply);

    CallNode CN{this};
    CallResult followersObj;
    DescLayout dsc{this};
    QList<FollowerActiveLayout *> m_kinds;
    StubBlock m_listEnd{this};
};
