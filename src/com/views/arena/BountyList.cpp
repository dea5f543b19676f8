/*
 * Builds the wanted list from the server's reply: a heading, a row for each bounty, and a closing
 * block or a notice that there are none. Attacking from a row passes its gladiator's name to the
 * shell.
 */
#include "com/views/arena/BountyList.h"

#include "com/views/kit/ListParts.h"

namespace {

constexpr double headScale = 0.09;

} // namespace

BountyPlayerLayout::BountyPlayerLayout(QObject *parent, const BountyRecord &record)
    : GladiatorRow(parent, record)
{
    const bool isPlayer = record.name == *m.gladiatorName;
    // Players see their own bounty but cannot attack themselves.
    canAttack = !isPlayer;
    payee = record.hidden ? "Someone placed a bounty for:" : record.payee + " placed a bounty for:";
    bounty = record.amount();
    // Coins decide the icon: a bounty with any coins shows gold, even if tokens were staked too.
    bountyIcon = toNumber(record.coins) > 0 ? "icon_gold" : "icon_token";
    head.myS = headScale;
    head.show({record.name, record.clss, record.avatar, record.gender, 0, 0, isPlayer});
}

void BountyPlayerLayout::initAttack()
{
    shell().goToDuel(myName);
}

void listBounties(RowList &list, const CallResult &reply)
{
    list.clear();
    list.add<WantedDescLayout>();
    const QList<BountyRecord> rows = rowsOf<BountyRecord>(reply);
    for (const BountyRecord &row : rows)
        list.add<BountyPlayerLayout>(row);
    if (rows.isEmpty())
        list.add<TitleBarLayout>("NO BOUNTIES");
    else
        list.add<StubBlock>();
}

#include "moc_BountyList.cpp"
