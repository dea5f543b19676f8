/*
 * Prices a full cleanse from vigor and level, picks a greeting to suit, and sends the cleanse when
 * the button is tapped. The price worked out in creationComplete is the one that cleanse sends.
 */
#include "com/views/progress/BathsView.h"

#include "com/models/ChangeReply.h"
#include "com/models/rules/Training.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/Format.h"

BathsView::BathsView(QObject *parent)
    : Screen(parent)
{
    connect(&bttnWithdraw, &DynamicSQ::tapped, this, &BathsView::cleanse);
    vigorText.setBinding([this] {
        return Format::amount(m.currentVigor) + " / " + Format::amount(m.currentMaxVigor);
    });
}

void BathsView::creationComplete()
{
    cost = rules::cleansePrice(m.currentVigor, m.currentMaxVigor, m.currentLevel);
    const bool tooDear = cost > m.currentCoin;
    bttnWithdraw._coins = Format::amount(cost);
    // The tutorial's baths step enables the button even when the price is zero or beyond the
    // player's coin.
    bttnWithdraw.enabled = (cost != 0 && !tooDear) || *m.tutorialOverride == u"baths";
    if (cost == 0)
        greeting = "Not a scratch on you! Come back when the sands have been less kind.";
    else if (tooDear)
        greeting = "You do need a bath, gladiator. But hot water is not free, and your purse is "
                   "too light.";
    else
        greeting = "Leave your aches in the water, gladiator. A few coins, and you will walk out "
                   "with all your vigor.";
}

void BathsView::cleanse()
{
    CN.once(this, &BathsView::onNodeCleanse);
    CN.sendCall(remote::cleanseGladiator, m.gladiatorName, cost, m.getHash());
}

void BathsView::onNodeCleanse(const CallResult &reply)
{
    m.updateGladiator(ChangeReply::of(reply).gladiator, true);
    // Goes to this same screen again, since price, greeting and button state are set in
    // creationComplete and, unlike vigorText, don't follow the model.
    shell().goTo(ScreenId::BathsView);
}

#include "moc_BathsView.cpp"
