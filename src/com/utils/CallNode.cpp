#include "com/utils/CallNode.h"

#include "com/service/ZEVAServiceClient.h"
#include "com/utils/Shell.h"
#include "platform/Trace.h"

namespace {

constexpr int immediateRetries = 3;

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
    m_remembered = std::move(call);
    m_hold.engage();
    m_resendTimer.restart();
    start(*m_remembered);
}

void CallNode::start(const Call &call)
{
    m_currCall = call.procedure.name;
    m_waitForData = true;
    shell().log("CALL TO BACKEND: " + m_currCall + " | " + call.loggedArguments());

    ZEVAServiceClient::send(call, this, [this, settled = m_settledCalls](const amf::Reply &reply) {
        if (!reply.fault) {
            transactObj(reply.result);
            return;
        }
        trace("Fault " + reply.fault->code + ": " + reply.fault->description);
        // A request that its resend overtook may fail long after the call was answered. Sending
        // the call yet again would post a message twice.
        if (settled == m_settledCalls)
            onFault();
    });
    if (call.procedure.waiting == Waiting::WithOverlay)
        shell().activateLoading();
}

void CallNode::chkCall()
{
    shell().log("SERVICE RESEND CALLED - BACKEND NOT RESPONDING FOR: " + m_currCall);
    m_resendTimer.restart();
    start(*m_remembered);
}

void CallNode::onFault()
{
    if (!m_remembered) {
        m_waitForData = false;
        startHeartbeatCycle();
    } else if (m_errCnt < immediateRetries) {
        chkCall();
        ++m_errCnt;
    } else {
        m_errCnt = 0;
        shell().deactivateLoading();
        shell().showServerProblem();
        m_raisedAlert = true;
    }
}

void CallNode::transactObj(const CallResult &reply)
{
    m_waitForData = false;
    if (!reply.present())
        return;

    if (const CallResult error = reply["ERROR_RESULT"]; error.present()) {
        settle();
        shell().deactivateLoading();
        shell().goTo(ScreenId::HomeView);
        shell().showAlert(error["title"].text(), error["desc"].text());
        emit refused();
        return;
    }

    if (const CallResult call = reply["CALL"]; call.present()) {
        if (call["name"].text() != m_currCall) {
            m_errCnt = 0;
            shell().log("getZevaData MISREAD - GOT " + call["name"].text() + " instead");
            return;
        }
    } else if (reply["HASH"]["status"].text() == u"failed") {
        shell().log("HASH CATCH FOR: " + m_currCall);
        shell().deactivateLoading();
        return;
    }

    settle();
    transactEventObj(reply);
}

void CallNode::settle()
{
    ++m_settledCalls;
    m_errCnt = 0;
    m_resendTimer.stop();
    m_hold.release();
    // The alert is out of date now, and would stop the listeners from changing the screen.
    if (std::exchange(m_raisedAlert, false))
        shell().hideServerProblem();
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
