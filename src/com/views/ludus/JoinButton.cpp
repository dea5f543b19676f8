/*
 * Steers one button through joining a ludus or asking to. `offer` must come first, as it stores
 * the ludus and its recruitment, from which a tap picks the call to send. Both replies go through
 * `explainsRefusal` before anything else is done with them. If the server says that the player is
 * already a member, `catchUp` fetches the gladiator anew and leads to the ludus screen.
 */
#include "com/views/ludus/JoinButton.h"

#include "com/models/ChangeReply.h"
#include "platform/Platform.h"

namespace {

// Indexed by the recruitment in `offer`, so the order must match the enum's values, and a new
// value there needs a label here.
constexpr const char *labels[] = {"JOIN LUDUS", "REQUEST INVITE", "CLOSED"};

// Uses nothing of the button, since `onCaughtUp` calls it after `goTo` may have retired the screen
// around it.
void tellAlreadyJoined()
{
    shell().showAlert("Somethin Odd...", "It appears you are already in a Ludus?");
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
    // Disabled too for a player who already has a ludus, whatever this one's recruitment.
    enabled = m_recruitment != LudusDetailsRecord::Closed && m.ludus->isEmpty();
}

void JoinButton::joinLudus()
{
    // One call at a time: further taps are dropped while a join, a request or the refresh after a
    // refusal is under way.
    if (m_joining.busy() || m_requesting.busy() || m_refreshing.busy())
        return;
    if (m_recruitment == LudusDetailsRecord::Open) {
        m_joining.once(this, &JoinButton::onJoinLudus);
        m_joining.sendCall(remote::ludusJoin, m.gladiatorName, m_ludus);
    } else if (m_recruitment == LudusDetailsRecord::OnRequest) {
        m_requesting.once(this, &JoinButton::onJoinLudusRequest);
        m_requesting.sendCall(remote::ludusJoinRequest, m.gladiatorName, m_ludus);
    }
}

bool JoinButton::explainsRefusal(const OutcomeBlock &outcome)
{
    if (!outcome.failed())
        return false;
    if (outcome.reason == u"MAXMEMBERS")
        shell().showAlert("Already Full...", "This Ludus already has too many members.");
    else if (outcome.reason == u"ALREADYJOINED")
        catchUp();
    // True for reasons not handled above as well, so that callers never take a refusal for
    // success; a caller with a reason of its own checks for it afterwards.
    return true;
}

// A ludus took the player in since the gladiator was last described: learn which, and show it.
void JoinButton::catchUp()
{
    m_refreshing.once(this, &JoinButton::onCaughtUp);
    m_refreshing.sendCall(remote::checkGladiatorStats, m.gladiatorName, platform().clock->seconds(),
                          "all", m.getHash());
}

void JoinButton::onCaughtUp(const CallResult &reply)
{
    m.updateGladiator(ChangeReply::of(reply).gladiator, true);
    // The alert comes after the change of screen, and also when the fresh data still names no
    // ludus.
    if (!m.ludus->isEmpty())
        shell().goTo(ScreenId::LudusView);
    tellAlreadyJoined();
}

void JoinButton::onJoinLudus(const CallResult &reply)
{
    const ChangeReply joined = ChangeReply::topLevel(reply);
    if (explainsRefusal(joined.outcome))
        return;
    m.updateGladiator(joined.gladiator);
    shell().goTo(ScreenId::LudusView);
}

void JoinButton::onJoinLudusRequest(const CallResult &reply)
{
    const OutcomeBlock outcome(reply);
    // The second branch is reached only after a refusal, for the one reason that belongs to asking
    // alone.
    if (!explainsRefusal(outcome))
        shell().showAlert("Request Submitted", "You have sent your request to serve " + m_ludus);
    else if (outcome.reason == u"ALREADYREQUESTED")
        shell().showAlert("So Hasty You Are...",
                          "You have requested to join this Ludus already, be patient.");
}

#include "moc_JoinButton.cpp"
