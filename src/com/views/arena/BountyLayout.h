#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Overlay.h"

/// Puts a price on a gladiator's head. The stakes stay from one opening to the next.
class BountyLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit BountyLayout(QObject *parent);

    FIELD(QString, enemyGladiator)
    FIELD(double, coinsBetCnt)
    FIELD(double, tokensBetCnt)
    /// Whether the payer's name is kept off the wanted list.
    FIELD(bool, hideBounty)
    FIELD(QString, hideCaption)

    CHILD(StepButton, increase_coin, "plus")
    CHILD(StepButton, decrease_coin, "minus")
    CHILD(StepButton, increase_tokens, "plus")
    CHILD(StepButton, decrease_tokens, "minus")
    CHILD(DynamicSQ, confirmBttn, "PLACE BOUNTY")

    void open(const QString &name) { enemyGladiator = name; }
    Q_INVOKABLE void notiTggl();

private:
    void stepCoins(int direction);
    void stepTokens(int direction);
    void checkStake(double stake, double held, double otherStake);
    void confirm();
    void onBounty(const CallResult &reply);

    CallNode CN{this};
};
