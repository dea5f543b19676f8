/*
 * Takes a name, asks the server to create the gladiator, and enters the game on "OK". The button
 * and the field's accept signal both lead to chkName(), which keeps the name it sent, so the reply
 * is applied to that one and not to later typing. On any other outcome an alert is shown and the
 * player stays here to try again.
 */
#include "com/views/hud/NameSelectionView.h"

#include "com/models/HudRecords.h"

NameSelectionView::NameSelectionView(QObject *parent)
    : Screen(parent)
{
    nameContinue.enabled = false;
    gladiatorName.holdsName(rules::gladiatorName);
    connect(&gladiatorName, &TextField::edited, this, &NameSelectionView::checkNameLength);
    connect(&gladiatorName, &TextField::accepted, this, &NameSelectionView::chkName);
    connect(&nameContinue, &DynamicSQ::tapped, this, &NameSelectionView::chkName);
}

void NameSelectionView::checkNameLength()
{
    if (gladiatorName.text->size() >= rules::gladiatorName.shortest)
        nameContinue.enabled = true;
}

void NameSelectionView::chkName()
{
    // The field can be accepted while the button is disabled, so the length is checked here too.
    if (gladiatorName.text->size() < rules::gladiatorName.shortest)
        return;
    m_sentName = normalisedName(gladiatorName.text);
    gladiatorName.text = m_sentName;
    CN.once(this, &NameSelectionView::onNode);
    CN.sendCall(remote::createGladiator, m_sentName, m.gladiatorClass, m.holdNameForRebirth);
}

void NameSelectionView::onNode(const CallResult &reply)
{
    const NameChoiceReply choice(reply);
    if (choice.outcome == u"NAMETAKEN") {
        shell().showAlert(
            "Not Your Name",
            "It appears another soul already fights under this name... choose another.");
    } else if (choice.outcome == u"SWEAR") {
        shell().showAlert("Your name is not appropriate",
                          "The name you have choosen brings shame to your family, you should "
                          "choose something more appropriate...");
    } else if (choice.outcome != u"OK") {
        // Catches every outcome not named above, an empty one included.
        shell().showAlert("Name not accepted",
                          "It appears there is an issue in your selection. Try again...");
    } else {
        // The model takes the new gladiator before goTo(), so the next screen finds it there.
        m.setGladiatorName(m_sentName);
        m.forgetNameForRebirth();
        m.cacheBlocks(reply);
        m.updateGladiator(choice.gladiator);
        m.saveGameData("zevacharacter", m_sentName);
        shell().setUser();
        shell().goTo(ScreenId::TaskView);
    }
}

#include "moc_NameSelectionView.cpp"
