#pragma once

#include "com/models/LudusRecords.h"
#include "com/models/Outcome.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"

/// Joins a ludus, or asks to, as its recruitment allows.
class JoinButton : public DynamicSQ
{
    Q_OBJECT
    QML_VIEW
public:
    explicit JoinButton(QObject *parent);

    void offer(const LudusDetailsRecord &ludus);

private:
    void joinLudus();
    /// Whether the server said no. The player is told why, if the reason is one that joining and
    /// asking have in common.
    bool explainsRefusal(const OutcomeBlock &outcome);
    void catchUp();
    void onCaughtUp(const CallResult &reply);
    void onJoinLudus(const CallResult &reply);
    void onJoinLudusRequest(const CallResult &reply);

    QString m_ludus;
    LudusDetailsRecord::Recruitment m_recruitment = LudusDetailsRecord::Closed;
    CallNode m_joining{this};
    CallNode m_requesting{this};
    CallNode m_refreshing{this};
};
