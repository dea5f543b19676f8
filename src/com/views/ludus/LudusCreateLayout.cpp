/*
 * Founds a ludus from the fields of the form. createLudus() checks the tokens, then the name, and
 * only then sends the call. The reply goes to onCreateLudus(), which either takes over the
 * returned gladiator and opens the Ludus screen or explains the refusal in an alert.
 */
#include "com/views/ludus/LudusCreateLayout.h"

#include "com/models/ChangeReply.h"

LudusCreateLayout::LudusCreateLayout(QObject *parent)
    : Component(parent)
{
    ludusName.holdsName(rules::ludusName);
}

void LudusCreateLayout::createLudus()
{
    // A balance equal to the cost is enough: at a cost of 50, 49 tokens stop here and 50 go on.
    if (m.currentTokens < m.ludusCreationCost) {
        shell().showAlert("Tokens Required...",
                          "The creation of your Ludus requires sufficient Tokens to complete.");
        return;
    }
    if (ludusName.text->isEmpty() || *ludusName.text == u" ") {
        shell().showAlert("A Name is Required...",
                          "You will need to name your Ludus in order to create it.");
        return;
    }
    CN.once(this, &LudusCreateLayout::onCreateLudus);
    // The emblem goes before the background on the wire.
    CN.sendCall(remote::ludusCreate, m.gladiatorName, ludusName.text, detailsField.text,
                *recruitment.index, 0, 0, *offensivePerk.index, *defensivePerk.index,
                editIconGroup.emblem.title, editIconGroup.background.title, "0", m.getHash());
}

void LudusCreateLayout::onCreateLudus(const CallResult &reply)
{
    const ChangeReply created = ChangeReply::of(reply);
    // Neither failure branch touches the form, so the entries remain for another try.
    if (!created.outcome.failed()) {
        // The model is updated before the screen changes, because LudusView picks its tabs from
        // m.ludus when it is constructed.
        m.updateGladiator(created.gladiator);
        shell().goTo(ScreenId::LudusView);
    } else if (created.outcome.reason == u"NAMETAKEN") {
        shell().showAlert("Name Taken...", "The name for your Ludus has already been taken.");
    } else {
        shell().showAlert("Issue in Creation...", "There was an issue in creating your Ludus.");
    }
}

#include "moc_LudusCreateLayout.cpp"
