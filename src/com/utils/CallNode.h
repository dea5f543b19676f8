#pragma once

#include "com/service/Procedures.h"
#include "com/utils/Hold.h"
#include "com/utils/Transactor.h"
#include "platform/Timer.h"

/// The only road to the game server. A node sends one call at a time, sends it again until it is
/// answered, and checks each reply before its listeners get it:
///
///     CN.once(this, &TaskView::onNodeDoTask);
///     CN.sendCall(remote::completeTask, m.gladiatorName, id, m.getHash());
///
/// While it waits it keeps its owner alive, also when that has left the screen.
class CallNode : public Transactor
{
    Q_OBJECT
public:
    explicit CallNode(QObject *owner);

    /// A node for one call, which no other call of the owner can displace or answer.
    static CallNode &fresh(QObject *owner);

    template <class... Parameters, class... Given>
    void sendCall(const Procedure<Parameters...> &procedure, const Given &...arguments)
    {
        sendCall(procedure.with(arguments...));
    }
    void sendCall(Call call);

    /// True from sendCall until the call is answered or refused.
    bool busy() const { return m_hold.engaged(); }

    /// Starts, or restarts, the heartbeat that feeds the status bar's chat line. Each of its cycles
    /// begins only while `allowed` holds.
    void setChatTimer(std::function<bool()> allowed);

signals:
    /// The server answered with an error, which the player has been shown. No result will come.
    void refused();

private:
    void start(const Call &call);
    void chkCall();
    void onFault();
    void transactObj(const CallResult &reply);
    void settle();
    void startHeartbeatCycle();
    void chkChatCall();
    void onHeartbeat(const CallResult &reply);

    std::optional<Call> m_remembered;
    QString m_currCall;
    bool m_waitForData = false;
    bool m_raisedAlert = false;
    int m_errCnt = 0;
    int m_settledCalls = 0;
    Hold m_hold{this};
    Timer m_resendTimer{10s, Timer::Once, [this] { chkCall(); }};
    Timer m_chatTimer{7s, Timer::Once, [this] { chkChatCall(); }};
    std::function<bool()> m_heartbeatAllowed;
};
