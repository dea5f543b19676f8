#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Screen.h"
#include "com/views/kit/TextField.h"

/// The gladiator's bank, where coin is deposited, withdrawn and exchanged for tokens.
class CoffersView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit CoffersView(QObject *parent);

    FIELD(double, coinsAmount)
    FIELD(double, coffersAmount)
    CHILD(TextField, deposit)
    CHILD(DynamicSQ, bttnDeposit, "DEPOSIT")
    CHILD(TextField, withdraw)
    CHILD(DynamicSQ, bttnWithdraw, "WITHDRAW")
    /// The number of tokens to buy, and their price in coin.
    FIELD(double, exchange, 1)
    FIELD(double, cost)
    CHILD(StepButton, minus, "minus")
    CHILD(StepButton, plus, "plus")
    CHILD(DynamicSQ, bttnExchange, "EXCHANGE")

    void creationComplete() override;

private:
    /// Has the button move the amount in the field out of `source`, and never more than is there.
    void offerTransfer(const QString &kind, TextField &field, DynamicSQ &button,
                       const ModelField<double> &source);
    void alterExchange(int step);
    void checkExchange();
    void updateCoffers(const QString &kind, double amount);
    void onCoffers(const CallResult &reply);

    CallNode CN{this};
};
