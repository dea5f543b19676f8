/*
 * Builds a finder row as a ludus card with a join button, whose tap also opens or closes the
 * details.
 */
#include "com/views/ludus/LudusResultsLayout.h"

LudusResultsLayout::LudusResultsLayout(QObject *parent, const LudusListRecord &ludus,
                                       bool offersJoin)
    : LudusCard(parent)
{
    show(ludus, ludus.hallLevel());
    // No costs are passed, so these tiles are read-only.
    showBuildings(ludus, buildings::ids);
    bttnJoin.offer(ludus);
    bttnJoin.visible = offersJoin;
    connect(&bttnJoin, &DynamicSQ::tapped, this, &LudusResultsLayout::showLudus);
}

#include "moc_LudusResultsLayout.cpp"
