#include "com/views/ludus/LudusResultsPlayerLayout.h"

bool LudusResultsPlayerLayout::ludusData(const CallResult &reply)
{
    if (!holdsLudusOrAlerts(reply))
        return false;
    const LudusDetailsRecord ludus(reply.row(0));
    QStringList outbuildings = buildings::ids;
    outbuildings.removeOne(buildings::mainHall);
    card.show(ludus, 0);
    card.showBuildings(ludus, outbuildings);
    bttnJoin.offer(ludus);
    moduleLayout.showMembers(ludus, reply["MEMBERS"]);
    return true;
}

#include "moc_LudusResultsPlayerLayout.cpp"
