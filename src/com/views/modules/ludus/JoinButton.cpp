/*
 * Labels a button for the ludus on show and sends either a join or an invite request, depending on
 * how that ludus recruits. Call offer first: it stores the name and recruitment that joinLudus
 * reads on a tap. Each kind of call has its own node and reply handler, and both handlers pass the
 * reply through explainsRefusal.
 */
#include "com/views/modules/ludus/JoinButton.h"

#include "com/models/Outcome.h"

namespace {

// Indexed by the recruitment value, so the order must match that enum's.
constexpr const char *labels[] = {"JOIN LUDUS", "REQUEST INVITE", "CLOSED"};

/// Whether the server said no. The player is told why, if the reason is one that joining and asking
/// have in common.
bool explainsRefusal(const CallResult &reply)
{
    if (!hasFailed(reply))
        return false;
    const QString reason = reply["reason"].text();
    if (reason == u"MAXMEMBERS")
        shell().showAlert("Already Full...", "This Ludus already has too many members.");
    else if (reason == u"ALREADYJOINED")
        shell().showAlert("Somethin Odd...", "It appears you are already in a Ludus?");
    return true;
}

} // namespace

JoinButton::JoinButton(QObject *parent)
    : DynamicSQ(parent)
{
    connect(this, &DynamicSQ::tapped, this, &JoinButton::joinLudus);
}

void JoinButton::offer(const LudusDetailsRecord &ludus)
{
    m_ludus = ludus.name;
    m_recruitment = ludus.recruitment;
    _bttnLabel = labels[m_recruitment];
    // A player who already has a ludus can't join another, whatever its recruitment.
    enabled = m_recruitment != LudusDetailsRecord::Closed && m.ludus->isEmpty();
}

void JoinButton::joinLudus()
{
    // One pending call of either kind blocks both, so repeated taps send nothing more.
    if (m_joining.busy() || m_requesting.busy())
        return;
    if (m_recruitment == LudusDetailsRecord::Open) {
        m_joining.once(this, &JoinButton::onJoinLudus);
        m_joining.sendCall(remote::ludusJoin, m.gladiatorName, m_ludus);
    } else if (m_recruitment == LudusDetailsRecord::OnRequest) {
        m_requesting.once(this, &JoinButton::onJoinLudusRequest);
        m_requesting.sendCall(remote::ludusJoinRequest, m.gladiatorName, m_ludus);
    }
}

void JoinButton::onJoinLudus(const CallResult &reply)
{
    if (explainsRefusal(reply))
        return;
    m.updateGladiator(reply["GLADIATOR"]);
    shell().goTo(ScreenId::LudusView);
}

void JoinButton::onJoinLudusRequest(const CallResult &reply)
{
    // ALREADYREQUESTED can only answer a request, so explainsRefusal stays silent on it and it is
    // explained here.
    if (!explainsRefusal(reply))
        shell().showAlert("Request Submitted", "You have sent your request to serve " + m_ludus);
    else if (reply["reason"].text() == u"ALREADYREQUESTED")
        shell().showAlert("So Hasty You Are...",
                          "You have requested to join this Ludus already, be patient.");
}

#include "moc_JoinButton.cpp"
