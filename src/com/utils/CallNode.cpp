#include "com/utils/CallNode.h"

#include "com/service/ZEVAServiceClient.h"
#include "com/utils/Shell.h"
#include "platform/Platform.h"
#include "platform/Trace.h"

namespace {

constexpr int immediateRetries = 3;
/// The longest wait between two rounds of retries of a call that the server keeps failing.
constexpr Clock::Duration longestWait = 5min;
/// How soon a call that waits out an outage goes once the server answers another.
constexpr Clock::Duration afterRecovery = 1s;

/// The connection alert is out for this outage: another node that the server fails keeps quiet
/// until a node is answered again.
bool toldOfOutage = false;

struct Registry
{
    QList<CallNode *> nodes;
    /// The nodes whose action waits, the latest first, with what each waits for.
    QList<std::pair<const CallNode *, QString>> waiting;
    QProperty<QStringList> waitingActions;
};

/// Made with the first node, so that it outlives every node, also one that a static owns.
Registry &registry()
{
    static Registry registry;
    return registry;
}

QList<CallNode *> &allNodes()
{
    return registry().nodes;
}

/// The server had the request already, and says so instead of answering it again.
bool isHashCatch(const CallResult &reply)
{
    return !reply["CALL"].present() && reply["HASH"]["status"].text() == u"failed";
}

void logCall(const Call &call)
{
    shell().log("CALL TO BACKEND: " + QString(call.procedure.name) + " | "
                + call.loggedArguments());
}

void publishWaiting()
{
    QStringList actions;
    for (const auto &[node, action] : registry().waiting)
        actions.append(action);
    registry().waitingActions = actions;
}

} // namespace

CallNode::CallNode(QObject *owner)
    : Transactor(owner)
{
    allNodes().append(this);
}

CallNode::~CallNode()
{
    allNodes().removeOne(this);
    showWaiting(false);
}

const QProperty<QStringList> &CallNode::waitingActions()
{
    return registry().waitingActions;
}

CallNode &CallNode::fresh(QObject *owner)
{
    auto *node = new CallNode(owner);
    retire(node);
    return *node;
}

void CallNode::sendCall(Call call)
{
    if (busy()) {
        shell().log("CALL TO BACKEND IGNORED: " + QString(call.procedure.name)
                    + " | STILL WAITING FOR: " + m_remembered->procedure.name);
        dropUnclaimedListeners();
        // The player acts again while an action waits out a server that fails it: it goes now,
        // and the alert may tell again that it fails.
        if (m_remembered->changesState() && std::exchange(m_raisedAlert, false)) {
            toldOfOutage = false;
            chkCall();
        }
        return;
    }
    replaceCall(std::move(call));
}

void CallNode::replaceCall(Call call)
{
    m_remembered = std::move(call);
    // A call that only reads is of no use once nothing shows what it brings.
    const bool onlyReads =
        !m_remembered->changesState() && m_remembered->procedure.reply == Reply::Read;
    m_hold.engage(onlyReads ? Hold::Need::WhileShown : Hold::Need::Always);
    ++m_callSerial;
    m_waitsOutFailure = false;
    m_resendTimer.restart(resendTime);
    showWaiting(true);
    start(*m_remembered, m_remembered->procedure.waiting == Waiting::WithOverlay);
}

void CallNode::start(const Call &call, bool raisesOverlay)
{
    claimListeners();
    m_currCall = call.procedure.name;
    m_waitForData = true;
    logCall(call);

    ZEVAServiceClient::send(
        call, this,
        [this, serial = m_callSerial, procedure = QString(call.procedure.name),
         ignored = call.procedure.reply == Reply::Ignored](const amf::Reply &reply) {
            // A request that its resend overtook may fail long after the call was answered. Sending
            // the call yet again would post a message twice.
            const bool isCurrent = isOfCurrentCall(serial);
            if (!reply.fault) {
                hear(ignored || CallResult(reply.result).present());
                transactObj(reply.result, isCurrent, procedure);
                return;
            }
            trace("Fault " + reply.fault->code + ": " + reply.fault->description);
            if (isCurrent) {
                hear(false);
                onFault();
            }
        });
    if (raisesOverlay)
        shell().activateLoading();
}

void CallNode::chkCall()
{
    if (endsUnwanted())
        return;
    shell().log("SERVICE RESEND CALLED - BACKEND NOT RESPONDING FOR: " + m_currCall);
    m_waitsOutFailure = false;
    m_resendTimer.restart(resendTime);
    // A read shows the overlay again until the player has been told that the server fails it.
    // An action waits in the status bar's line instead, so that the player may go elsewhere.
    const bool withOverlay = m_remembered->procedure.waiting == Waiting::WithOverlay;
    if (withOverlay && isAction())
        shell().deactivateLoading();
    start(*m_remembered, withOverlay && !isAction() && !m_raisedAlert);
}

void CallNode::hear(bool answered)
{
    if (!answered) {
        m_failing = true;
        return;
    }
    if (!std::exchange(m_failing, false))
        return;
    toldOfOutage = false;
    // The server answers again after failing this node. A call that fails on a server that
    // answers the rest is not woken so, as nothing of the others has failed meanwhile.
    for (CallNode *node : allNodes()) {
        if (node != this)
            node->onServerBack();
    }
}

void CallNode::onServerBack()
{
    // A round that is due sooner anyway keeps its time.
    if (!std::exchange(m_waitsOutFailure, false)
        || m_roundDue - platform().clock->elapsed() <= afterRecovery)
        return;
    shell().log("SERVER ANSWERS AGAIN, SOON SENDING: " + m_currCall);
    m_resendTimer.restart(afterRecovery);
}

void CallNode::onFault()
{
    if (endsUnwanted()) {
        // Neither tried again nor told of: nothing shows what it would bring.
    } else if (m_errCnt < immediateRetries) {
        chkCall();
        ++m_errCnt;
    } else if (busy() && m_remembered->procedure.reply == Reply::Ignored) {
        // Nobody waits for what it says, so nobody is told.
        giveUp("IT FAILED " + QString::number(immediateRetries + 1) + " TIMES");
    } else {
        // The call goes again until the server takes it, or until nothing shows what a read
        // brings, but a server that keeps failing it gets it less and less often, and the player
        // is told once.
        m_errCnt = 0;
        shell().deactivateLoading();
        if (!std::exchange(m_raisedAlert, true) && !std::exchange(toldOfOutage, true))
            shell().showServerProblem();
        m_waitsOutFailure = true;
        m_roundDue = platform().clock->elapsed() + m_failingWait;
        m_resendTimer.restart(m_failingWait);
        m_failingWait = std::min(2 * m_failingWait, longestWait);
    }
}

bool CallNode::endsUnwanted()
{
    if (!busy() || m_hold.wanted())
        return false;
    giveUp("NOTHING SHOWS IT ANY MORE");
    return true;
}

void CallNode::giveUp(const QString &why)
{
    shell().log("CALL TO BACKEND GIVEN UP: " + m_currCall + " | " + why);
    if (m_remembered->procedure.waiting == Waiting::WithOverlay)
        shell().deactivateLoading();
    settle();
    dropAllListeners();
    emit unanswered();
}

void CallNode::transactObj(const CallResult &reply, bool isCurrent, const QString &procedure)
{
    m_waitForData = false;
    if (!isCurrent) {
        // A request of a call that has ended, answered late: what it says is not what the call
        // that waits now asked, and the call that it was of has been dealt with.
        const QString waits = busy() ? ", WHILE WAITING FOR: " + m_currCall : QString();
        if (isHashCatch(reply))
            shell().log("HASH CATCH FOR AN ANSWERED CALL" + waits);
        else
            shell().log("LATE REPLY FOR AN ANSWERED CALL: " + procedure + waits);
        return;
    }
    if (!reply.present()) {
        if (m_remembered->procedure.reply == Reply::Ignored) {
            settle();
            transactEventObj(reply);
            return;
        }
        // A server that has nothing to say for a call it should answer is as good as unreachable.
        trace("Empty reply to " + m_currCall);
        onFault();
        return;
    }

    if (const CallResult error = reply["ERROR_RESULT"]; error.present()) {
        settle();
        shell().deactivateLoading();
        shell().goTo(ScreenId::HomeView);
        shell().showAlert(error["title"].text(), error["desc"].text());
        emit unanswered();
        return;
    }

    if (const CallResult call = reply["CALL"]; call.present()) {
        if (call["name"].text() != m_currCall) {
            m_errCnt = 0;
            shell().log("getZevaData MISREAD - GOT " + call["name"].text() + " instead");
            return;
        }
    } else if (isHashCatch(reply)) {
        shell().log("HASH CATCH FOR: " + m_currCall);
        shell().deactivateLoading();
        settleAsDone();
        return;
    }

    settle();
    transactEventObj(reply);
}

void CallNode::settle()
{
    m_errCnt = 0;
    m_failingWait = resendTime;
    m_waitsOutFailure = false;
    m_resendTimer.stop();
    m_hold.release();
    showWaiting(false);
    // The alert is out of date now, and would stop the listeners from changing the screen.
    if (std::exchange(m_raisedAlert, false)) {
        toldOfOutage = false;
        shell().hideServerProblem();
    }
}

void CallNode::settleAsDone()
{
    // The server has the call already and its reply was lost, so a resend would only be turned
    // away again. What the call did shows in the player's figures, which come afresh. No reply will
    // come for the listeners, and they must not take another call's for theirs.
    settle();
    dropAllListeners();
    startHeartbeatCycle();
    emit unanswered();
    shell().updateAllStats();
}

bool CallNode::isAction() const
{
    return m_remembered && m_remembered->changesState()
           && m_remembered->procedure.waiting == Waiting::WithOverlay;
}

void CallNode::showWaiting(bool waits)
{
    auto &nodes = registry().waiting;
    const auto mine = std::ranges::find(nodes, this, &std::pair<const CallNode *, QString>::first);
    if (mine != nodes.end())
        nodes.erase(mine);
    if (waits && isAction())
        nodes.prepend({this, remote::actionName(m_remembered->procedure)});
    publishWaiting();
}

void CallNode::setChatTimer(std::function<bool()> allowed)
{
    m_heartbeatAllowed = std::move(allowed);
    startHeartbeatCycle();
}

void CallNode::startHeartbeatCycle()
{
    if (m_heartbeatAllowed && m_heartbeatAllowed())
        m_chatTimer.restart();
}

void CallNode::chkChatCall()
{
    if (m_waitForData) {
        startHeartbeatCycle();
        return;
    }
    // The heartbeat is no call of the node's: it is not resent, and its reply is its own.
    const Call heartbeat = remote::chatHeartbeat.with();
    logCall(heartbeat);
    ZEVAServiceClient::send(heartbeat, this,
                            [this](const amf::Reply &reply) { onHeartbeat(reply); });
}

void CallNode::onHeartbeat(const amf::Reply &reply)
{
    const bool answered = !reply.fault && CallResult(reply.result).present();
    hear(answered);
    if (answered) {
        shell().deactivateLoading();
        if (const CallResult line = CallResult(reply.result).row(0); line.present())
            shell().setChatBubble(line["character_id"].text(), line["desc"].text());
    }
    startHeartbeatCycle();
}

#include "moc_CallNode.cpp"
