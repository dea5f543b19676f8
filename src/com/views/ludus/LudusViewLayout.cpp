/*
 * Loads the player's own ludus and lets them edit or leave it. initView() asks for the record, and
 * onLudus() spreads it over the model, the shell, the card, the member list and the editor.
 * Leaving goes through a confirmation to quit() and onQuit(), which ends on the Ludus screen
 * whatever the reply.
 */
#include "com/views/ludus/LudusViewLayout.h"

#include "com/models/ChangeReply.h"
#include "com/models/LudusReplies.h"

LudusViewLayout::LudusViewLayout(QObject *parent)
    : Component(parent)
{
    connect(&bttnEdit, &DynamicSQ::tapped, this, [this] { editview.visible = true; });
    connect(&editview, &LudusEditor::crestChosen, this,
            [this](const QString &crest) { card.ludusLogo = crest; });
    connect(&bttnQuit, &DynamicSQ::tapped, this, [this] {
        confirm.ask("Leaving the Ludus will cost you your Fame, are you sure you want to leave?",
                    {}, [this] { quit(); });
    });
}

void LudusViewLayout::initView()
{
    CallNode &node = CallNode::fresh(this);
    node.once(this, &LudusViewLayout::onLudus);
    node.sendCall(remote::ludusGet, m.ludus);
}

void LudusViewLayout::onLudus(const CallResult &reply)
{
    const LudusReply loaded(reply);
    if (!holdsLudusOrAlerts(loaded))
        return;
    const LudusDetailsRecord &ludus = *loaded.ludus;
    // Every role but Member counts as an officer, who gets the edit button and may build.
    const bool isOfficer = ludus.roleOf(m.gladiatorName) != LudusRole::Member;
    m.takeLudus(ludus, loaded.memberNames());
    shell().updateLogo(ludus.crest());
    card.show(ludus, ludus.hallLevel());
    // Replaces the wording that show() has just set, so it must come after that call.
    card.recruitmentTxt = Model::recruitMethodArr.value(ludus.recruitment);
    // A plain member is given the costs too, hidden, so that a hall at its top says so.
    card.showBuildings(ludus, buildings::ids, loaded.costs, !isOfficer);
    moduleLayout.showMembers(ludus, loaded.members);
    editview.load(ludus);
    bttnEdit.visible = isOfficer;
    isLoaded = true;
}

void LudusViewLayout::quit()
{
    CN.once(this, &LudusViewLayout::onQuit);
    // The name is taken from the card, which onLudus() fills.
    CN.sendCall(remote::ludusQuit, m.gladiatorName, card.ludusName);
}

void LudusViewLayout::onQuit(const CallResult &reply)
{
    // Updated first, because the model's ludus then tells whether the player has left. If it is
    // still set, the ludus data and the crest stay.
    m.updateGladiator(ChangeReply::of(reply).gladiator);
    if (m.ludus->isEmpty()) {
        m.leaveLudus();
        shell().updateLogo({});
    }
    shell().goTo(ScreenId::LudusView);
}

#include "moc_LudusViewLayout.cpp"
