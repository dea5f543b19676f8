/*
 * Lets the player choose an amount of a material and donate it to the ludus. open() resets the
 * panel for one material, the step buttons move tempPts, and bindings derive the labels and
 * enabled states from the fields. takeAction() sends the donation and closes the panel; onDonate()
 * takes over the updated gladiator if the call succeeded.
 */
#include "com/views/ludus/MaterialViewLayout.h"

#include "com/models/ChangeReply.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/Format.h"

MaterialViewLayout::MaterialViewLayout(QObject *parent)
    : Overlay(parent)
{
    chip.showQty = false;
    holdTxt.setBinding([this] { return "You hold " + Format::amount(qty); });
    minus.enabled.setBinding([this] { return tempPts > 0 && !m.ludus->isEmpty(); });
    plus.enabled.setBinding([this] { return qty > 0 && !m.ludus->isEmpty(); });
    // One button serves both ends: at 0 it is a red CLOSE, and above 0 a green DONATE.
    bttn._bttnLabel.setBinding([this] { return QString(tempPts > 0 ? "DONATE" : "CLOSE"); });
    bttn._bttnColor.setBinding([this] { return QString(tempPts > 0 ? "green" : "red"); });
    connect(&minus, &DynamicSQ::tapped, this, &MaterialViewLayout::decrease);
    connect(&plus, &DynamicSQ::tapped, this, &MaterialViewLayout::increase);
    connect(&bttn, &DynamicSQ::tapped, this, &MaterialViewLayout::takeAction);
}

void MaterialViewLayout::open(const QString &materialId)
{
    static const QStringList forgeOnly{"sharpen", "spikes", "barbs", "bronze"};
    const ModelField<double> *stock = m.gladiatorStock(materialId);
    myID = materialId;
    chip.myImg = myID;
    lbl = MaterialLayout::nameOf(myID);
    // A material without a stock field in the model counts as 0, which also disables plus.
    qty = stock ? stock->value() : 0;
    tempPts = 0;
    isDonatable = !forgeOnly.contains(myID);
    desc = isDonatable ? "You may donate your " + myID + " to the Ludus."
                       : "This crafting material is only for forging items";
}

void MaterialViewLayout::increase()
{
    // With a qty of 3, a fourth tap changes nothing.
    if (tempPts < qty)
        tempPts += 1;
}

void MaterialViewLayout::decrease()
{
    if (tempPts > 0)
        tempPts -= 1;
}

void MaterialViewLayout::takeAction()
{
    if (tempPts > 0) {
        CN.once(this, &MaterialViewLayout::onDonate);
        CN.sendCall(remote::ludusDonate, m.gladiatorName, myID, toText(tempPts), m.getHash());
    }
    // Closes without waiting for the reply; with nothing chosen, this is all the button does.
    close();
}

void MaterialViewLayout::onDonate(const CallResult &reply)
{
    const ChangeReply donated = ChangeReply::of(reply);
    // A failed donation leaves the amount and the gladiator as they were.
    if (donated.outcome.failed())
        return;
    tempPts = 0;
    m.updateGladiator(donated.gladiator, true);
}

#include "moc_MaterialViewLayout.cpp"
