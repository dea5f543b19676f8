#include "com/utils/CallNode.h"

#include "com/service/ZEVAServiceClient.h"
#include "com/utils/Shell.h"
#include "platform/Trace.h"

namespace {

constexpr int immediateRetries = 3;
/// The longest wait between two rounds of retries of a call that the server keeps failing.
constexpr Clock::Duration longestWait = 5min;

} // namespace

CallNode::CallNode(QObject *owner)
    : Transactor(owner)
{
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
        if (m_remembered->changesState() && std::exchange(m_raisedAlert, false))
            chkCall();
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
    m_resendTimer.restart(resendTime);
    start(*m_remembered);
}

void CallNode::start(const Call &call)
{
    claimListeners();
    m_currCall = call.procedure.name;
    m_waitForData = true;
    shell().log("CALL TO BACKEND: " + m_currCall + " | " + call.loggedArguments());

    ZEVAServiceClient::send(call, this, [this, settled = m_settledCalls](const amf::Reply &reply) {
        // A request that its resend overtook may fail long after the call was answered. Sending
        // the call yet again would post a message twice.
        const bool isCurrent = settled == m_settledCalls;
        if (!reply.fault) {
            transactObj(reply.result, isCurrent);
            return;
        }
        trace("Fault " + reply.fault->code + ": " + reply.fault->description);
        if (isCurrent)
            onFault();
    });
    if (call.procedure.waiting == Waiting::WithOverlay)
        shell().activateLoading();
}

void CallNode::chkCall()
{
    if (endsUnwanted())
        return;
    shell().log("SERVICE RESEND CALLED - BACKEND NOT RESPONDING FOR: " + m_currCall);
    m_resendTimer.restart(resendTime);
    start(*m_remembered);
}

void CallNode::onFault()
{
    if (!m_remembered) {
        m_waitForData = false;
        startHeartbeatCycle();
    } else if (endsUnwanted()) {
        // Neither tried again nor told of: nothing shows what it would bring.
    } else if (m_errCnt < immediateRetries) {
        chkCall();
        ++m_errCnt;
    } else if (busy() && m_remembered->procedure.reply == Reply::Ignored) {
        // Nobody waits for what it says, so nobody is told.
        giveUp("IT FAILED " + QString::number(immediateRetries + 1) + " TIMES");
    } else {
        m_errCnt = 0;
        shell().deactivateLoading();
        if (!m_remembered->changesState()) {
            shell().showServerProblem();
            m_raisedAlert = true;
            return;
        }
        // An action goes again until the server takes it, but a server that keeps failing it
        // gets it less and less often, and the player is told once.
        if (!std::exchange(m_raisedAlert, true))
            shell().showServerProblem();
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

void CallNode::transactObj(const CallResult &reply, bool isCurrent)
{
    m_waitForData = false;
    if (!reply.present()) {
        if (!isCurrent || !busy())
            return;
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
    } else if (reply["HASH"]["status"].text() == u"failed") {
        if (!isCurrent) {
            // It tells of a request of a call that is answered already, not of the one that waits.
            shell().log("HASH CATCH FOR AN ANSWERED CALL, WHILE WAITING FOR: " + m_currCall);
            return;
        }
        shell().log("HASH CATCH FOR: " + m_currCall);
        shell().deactivateLoading();
        if (busy())
            settleAsDone();
        return;
    }

    settle();
    transactEventObj(reply);
}

void CallNode::settle()
{
    ++m_settledCalls;
    m_errCnt = 0;
    m_failingWait = resendTime;
    m_resendTimer.stop();
    m_hold.release();
    // The alert is out of date now, and would stop the listeners from changing the screen.
    if (std::exchange(m_raisedAlert, false))
        shell().hideServerProblem();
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
    once(this, &CallNode::onHeartbeat);
    start(remote::chatHeartbeat.with());
}

void CallNode::onHeartbeat(const CallResult &reply)
{
    if (const CallResult line = reply.row(0); line.present())
        shell().setChatBubble(line["character_id"].text(), line["desc"].text());
    startHeartbeatCycle();
}

#include "moc_CallNode.cpp"
