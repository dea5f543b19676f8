/*
 * Offers three trades: coin into the coffers, coin out of them, and coin for tokens.
 * creationComplete shows the balances and wires the two transfers, while the exchange checks its
 * price after each step. All three end in updateCoffers with a kind and an amount; the reply
 * refreshes the gladiator and goes to this screen again.
 */
#include "com/views/store/CoffersView.h"

#include "com/models/rules/Trade.h"
#include "com/utils/CallNode.h"

CoffersView::CoffersView(QObject *parent)
    : Screen(parent)
{
    connect(&minus, &DynamicSQ::tapped, this, [this] { alterExchange(-1); });
    connect(&plus, &DynamicSQ::tapped, this, [this] { alterExchange(1); });
    connect(&bttnExchange, &DynamicSQ::tapped, this,
            [this] { updateCoffers("exchange", exchange); });
}

void CoffersView::creationComplete()
{
    coinsAmount = m.currentCoin;
    coffersAmount = m.currentCoffers;
    offerTransfer("deposit", deposit, bttnDeposit, m.currentCoin);
    offerTransfer("withdraw", withdraw, bttnWithdraw, m.currentCoffers);
    checkExchange();
}

void CoffersView::offerTransfer(const QString &kind, TextField &field, DynamicSQ &button,
                                const ModelField<double> &source)
{
    field.text = toText(source);
    button.enabled = source > 0;
    connect(&field, &TextField::edited, this,
            [&field, &button, &source] { button.enabled = toNumber(*field.text) <= source; });
    // The kind is copied, since the caller's string is gone before the first tap. With 80 in the
    // source, a field of 120 sends 80.
    connect(&button, &DynamicSQ::tapped, this, [this, kind, &field, &source] {
        updateCoffers(kind, std::min(toNumber(*field.text), *source));
    });
}

void CoffersView::alterExchange(int step)
{
    exchange += step;
    checkExchange();
}

void CoffersView::checkExchange()
{
    // At 1 the minus button goes off, so the count can't be stepped down to 0.
    minus.enabled = exchange > 1;
    cost = rules::exchangePrice(exchange, m.tokensExchanged);
    bttnExchange.enabled = cost > 0 && cost <= m.currentCoin;
}

void CoffersView::updateCoffers(const QString &kind, double amount)
{
    CN.once(this, &CoffersView::onCoffers);
    CN.sendCall(remote::changeCoffers, amount, kind, m.gladiatorName, m.getHash());
}

void CoffersView::onCoffers(const CallResult &reply)
{
    m.updateGladiator(GladiatorRecord::of(reply), true);
    shell().goTo(ScreenId::CoffersView);
}

#include "moc_CoffersView.cpp"
