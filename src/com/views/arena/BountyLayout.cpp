/*
 * Lets the player stake coins and tokens on a gladiator and sends the bounty to the server. The
 * step buttons change a stake within what the player holds and then decide whether the confirm
 * button is enabled. Hiding the payer's name costs tokens too, so the token stake and the hide
 * switch each leave room for the other. The reply is told in an alert, and success also updates
 * the gladiator and closes the overlay.
 */
#include "com/views/arena/BountyLayout.h"

#include "com/models/ArenaRecords.h"
#include "com/models/Outcome.h"
#include "com/models/rules/Fights.h"
#include "com/views/kit/Format.h"

namespace {

/// The server's wording, or else our own.
QString orOurs(const QString &theirs, const char *ours)
{
    return theirs.isEmpty() ? ours : theirs;
}

void step(Field<double> &stake, double change, double limit)
{
    // A step that would pass a bound is dropped, not cut to fit: with a change of 5 and a limit of
    // 12, a stake of 10 stays at 10. Going down checks zero alone, so a stake above a shrunken
    // limit can still be lowered.
    const double next = stake + change;
    if (change < 0 ? next >= 0 : next <= limit)
        stake = next;
}

} // namespace

BountyLayout::BountyLayout(QObject *parent)
    : Overlay(parent)
{
    confirmBttn.enabled = false;
    hideCaption.setBinding([this] {
        return QString("Hide my name (%1 %2)")
            .arg(Format::amount(m.bountyCost), *m.bountyCost == 1 ? "token" : "tokens");
    });
    connect(&increase_coin, &DynamicSQ::tapped, this, [this] { stepCoins(1); });
    connect(&decrease_coin, &DynamicSQ::tapped, this, [this] { stepCoins(-1); });
    connect(&increase_tokens, &DynamicSQ::tapped, this, [this] { stepTokens(1); });
    connect(&decrease_tokens, &DynamicSQ::tapped, this, [this] { stepTokens(-1); });
    connect(&confirmBttn, &DynamicSQ::tapped, this, &BountyLayout::confirm);
}

void BountyLayout::stepCoins(int direction)
{
    step(coinsBetCnt, direction * rules::bountyCoinStep, m.currentCoin);
    checkStake(coinsBetCnt, m.currentCoin, tokensBetCnt);
}

void BountyLayout::stepTokens(int direction)
{
    // While the name is hidden its fee is set aside: of 5 tokens with a fee of 1, at most 4 can be
    // staked.
    const double fee = hideBounty ? *m.bountyCost : 0;
    step(tokensBetCnt, direction * rules::bountyTokenStep, m.currentTokens - fee);
    checkStake(tokensBetCnt, m.currentTokens, coinsBetCnt);
}

void BountyLayout::checkStake(double stake, double held, double otherStake)
{
    // One valid stake is enough to confirm. When this one falls to 0 while the other is not 0, the
    // button keeps its state.
    if (stake > 0 && stake <= held)
        confirmBttn.enabled = true;
    else if (otherStake == 0)
        confirmBttn.enabled = false;
}

void BountyLayout::notiTggl()
{
    // Switching off always works; switching on needs room for the fee. With 5 tokens held, 4
    // staked and a fee of 2, the sum of 6 is too much and the name stays shown.
    hideBounty =
        !hideBounty && m.currentTokens >= 1 && tokensBetCnt + m.bountyCost <= m.currentTokens;
}

void BountyLayout::confirm()
{
    CN.once(this, &BountyLayout::onBounty);
    CN.sendCall(remote::addBounty, enemyGladiator, m.gladiatorName, tokensBetCnt, coinsBetCnt,
                hideBounty, m.getHash());
}

void BountyLayout::onBounty(const CallResult &reply)
{
    const OutcomeBlock outcome = OutcomeBlock::of(reply);
    const QString &reason = outcome.reason;
    const BountyWording said(m.locale());
    if (!outcome.failed()) {
        shell().showAlert(orOurs(said.placedTitle, "Bounty Placed"),
                          orOurs(said.placedMessage, "There is now a price on the head of") + ' '
                              + *enemyGladiator);
        m.updateGladiator(GladiatorRecord::of(reply), true);
        close();
    } else if (reason == u"NOFUNDS") {
        shell().showAlert(orOurs(said.noFundsTitle, "You Lack The Funds..."),
                          orOurs(said.noFundsMessage, "You cannot pay for this bounty."));
    } else if (reason == u"ALREADYBOUNTY") {
        shell().showAlert(orOurs(said.wantedTitle, "Already Wanted..."),
                          *enemyGladiator + ' ' + orOurs(said.wantedMessage, "is already wanted."));
    } else {
        shell().showAlert("No Bounty...", "The bounty was not placed.");
    }
}

#include "moc_BountyLayout.cpp"
