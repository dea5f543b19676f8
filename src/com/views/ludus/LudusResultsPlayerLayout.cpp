/*
 * Fills the panel from one reply, or returns false and leaves the previous contents when it holds
 * no ludus.
 */
#include "com/views/ludus/LudusResultsPlayerLayout.h"

bool LudusResultsPlayerLayout::ludusData(const CallResult &reply)
{
    const LudusReply loaded(reply);
    if (!holdsLudusOrAlerts(loaded))
        return false;
    const LudusDetailsRecord &ludus = *loaded.ludus;
    // A copy, since removing the main hall must not alter buildings::ids.
    QStringList outbuildings = buildings::ids;
    outbuildings.removeOne(buildings::mainHall);
    card.show(ludus, 0);
    card.showBuildings(ludus, outbuildings);
    bttnJoin.offer(ludus);
    moduleLayout.showMembers(ludus, loaded.members);
    return true;
}

#include "moc_LudusResultsPlayerLayout.cpp"
