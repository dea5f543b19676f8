/*
 * Shows one kind of follower with its price, the number owned and buttons to attract or disown.
 * The row starts hidden, and fill sets it from a record and the model's level and funds. Taps send
 * no call from here: they dispatch an event with a FollowerChoice, which FollowersView handles.
 */
#include "com/views/progress/FollowerActiveLayout.h"

#include "com/models/rules/Training.h"

FollowerActiveLayout::FollowerActiveLayout(QObject *parent, const QString &name,
                                           const QString &picture)
    : Component(parent)
{
    followerName = name;
    followerImage = picture;
    disownName.setBinding([this] { return "Disown " + followerName; });
    attractName.setBinding([this] { return "Attract " + followerName; });
    visible = false;
    connect(&bttnRecruit, &DynamicSQ::tapped, this, &FollowerActiveLayout::recruit);
    connect(&bttnDisband, &DynamicSQ::tapped, this, &FollowerActiveLayout::disband);
}

void FollowerActiveLayout::fill(const FollowerRecord &kind, double owned)
{
    visible = kind.align_lvl <= m.currentLevel;
    myID = kind.id;
    ownedLbl = "Owned: " + toText(owned);
    paidInCoin = kind.paidInCoin;
    if (kind.paidInCoin) {
        // A coin price depends on the number already owned and the sk_influence points, so it must
        // be worked out anew at each fill. Token prices are taken from the record as they are.
        myCost = rules::followerPrice(kind.cost, owned, m.skillPoints("sk_influence"));
        costLabel = toText(myCost);
        bonus1 = "Income: +" + kind.payout;
    } else {
        myCost = kind.cost;
        costLabel = kind.costText + " tokens";
        bonus1 = " special";
        notes = kind.benefit_1;
    }
    const double funds = kind.paidInCoin ? m.currentCoin : m.currentTokens;
    // Funds equal to the price suffice. A unique kind can't be attracted again once one is owned.
    bttnRecruit.enabled = myCost <= funds && !(kind.unique && owned >= 1);
    bttnDisband.enabled = owned != 0;
}

void FollowerActiveLayout::recruit()
{
    dispatchEvent(CustomEvent::RECRUIT_FOLLOWER, choice());
}

void FollowerActiveLayout::disband()
{
    dispatchEvent(CustomEvent::DISBAND_FOLLOWER, choice());
}

FollowerChoice FollowerActiveLayout::choice() const
{
    return {myID, followerName, myCost, paidInCoin};
}

#include "moc_FollowerActiveLayout.cpp"
