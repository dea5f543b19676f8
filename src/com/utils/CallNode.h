#pragma once

#include "com/service/Procedures.h"
#include "com/utils/Hold.h"
#include "com/utils/Transactor.h"
#include "platform/Timer.h"
#include "platform/amf/Messages.h"

/// The only road to the game server. A node sends one call at a time, sends it again until it is
/// answered, and checks each reply before its listeners get it:
///
///     CN.once(this, &TaskView::onNodeDoTask);
///     CN.sendCall(remote::completeTask, m.gladiatorName, id, m.getHash());
///
/// While one call waits, another sendCall on the node is ignored, together with the listener that
/// was subscribed for it, so a second tap never sends a second nonce. A call that the server turns
/// away as one it has already ends the wait without a result: its listeners are dropped, and the
/// player's figures come afresh. While it waits it keeps its owner alive, also when that has left
/// the screen.
class CallNode : public Transactor
{
    Q_OBJECT
public:
    explicit CallNode(QObject *owner);
    ~CallNode() override;

    /// A node for one call, which no other call of the owner can displace or answer.
    static CallNode &fresh(QObject *owner);

    template <class... Parameters, class... Given>
    void sendCall(const Procedure<Parameters...> &procedure, const Given &...arguments)
    {
        sendCall(procedure.with(arguments...));
    }
    /// Does nothing, but log, while another call waits.
    void sendCall(Call call);

    /// Sends the call at once; one that still waits is no longer resent, and its listeners take
    /// the reply to this one.
    template <class... Parameters, class... Given>
    void replaceCall(const Procedure<Parameters...> &procedure, const Given &...arguments)
    {
        replaceCall(procedure.with(arguments...));
    }
    void replaceCall(Call call);

    /// True from sendCall until the call is answered, refused or found to be settled already.
    bool busy() const { return m_hold.engaged(); }

    /// Starts, or restarts, the heartbeat that feeds the status bar's chat line. Each of its cycles
    /// begins only while `allowed` holds.
    void setChatTimer(std::function<bool()> allowed);

    /// What the actions that the player made and that still wait for the server are, the latest
    /// first: "your task". An action is there from its sending until it is answered or given up.
    static const QProperty<QStringList> &waitingActions();

signals:
    /// No result will come for the call: the server answered with an error, which the player has
    /// been shown, or it had the call already, and the player's figures are being fetched afresh.
    void unanswered();

private:
    void start(const Call &call, bool raisesOverlay);
    /// A call that the player made and that changes their state, which the status bar tells of
    /// while it waits.
    bool isAction() const;
    void chkCall();
    /// Whether the request was of the call that now waits, rather than of one that has ended.
    bool isOfCurrentCall(int call) const { return busy() && call == m_callSerial; }
    /// Keeps count of whether the server answers this node, and tells the nodes that wait out an
    /// outage when it answers again.
    void hear(bool answered);
    /// Another node has been answered after a failure: a round that waits for the server to come
    /// back goes soon.
    void onServerBack();
    void onFault();
    /// Ends the wait without a result, as no resend is of use.
    void giveUp(const QString &why);
    /// Gives up a read that nothing shows any more, and tells whether it did.
    bool endsUnwanted();
    void transactObj(const CallResult &reply, bool isCurrent, const QString &procedure);
    void settle();
    void showWaiting(bool waits);
    void settleAsDone();
    void startHeartbeatCycle();
    void chkChatCall();
    void onHeartbeat(const amf::Reply &reply);

    /// How long an unanswered call waits before it goes again.
    static constexpr Clock::Duration resendTime = std::chrono::seconds(10);

    std::optional<Call> m_remembered;
    QString m_currCall;
    bool m_waitForData = false;
    bool m_raisedAlert = false;
    /// The call waits out a server that failed it, until its next round.
    bool m_waitsOutFailure = false;
    /// The latest request of this node failed.
    bool m_failing = false;
    int m_errCnt = 0;
    /// Counts the calls begun, so that a request tells which call it was of.
    int m_callSerial = 0;
    /// The wait before the next round of retries of a call that the server fails, and when on the
    /// platform's clock the round under way is due.
    Clock::Duration m_failingWait = resendTime;
    Clock::Duration m_roundDue{};
    Hold m_hold{this};
    Timer m_resendTimer{resendTime, Timer::Once, [this] { chkCall(); }};
    Timer m_chatTimer{7s, Timer::Once, [this] { chkChatCall(); }};
    std::function<bool()> m_heartbeatAllowed;
};
