/*
 * Shows a map for each treasure, works out the price and the chance for the one that is tapped,
 * and sends out the search. loadMap has to run before conscript, as it sets the map and the price
 * that conscript uses. The reply refreshes the gladiator and the maps, and on OK also brings in
 * the find.
 */
#include "com/views/store/Conscription.h"

#include "com/models/StoreRecords.h"
#include "com/utils/CallNode.h"

namespace {

struct Treasure
{
    const char *colour;
    const char *prize;
};

constexpr std::array treasures{
    Treasure{"purple", "Epic Weaponry"}, Treasure{"red", "Epic Weaponry"},
    Treasure{"yellow", "Tokens Cache"},  Treasure{"green", "Epic Armor"},
    Treasure{"blue", "Epic Armor"},
};

const QMap<QString, QString> failures{
    {"NOMAPS", "You are missing map pieces to begin your conscription!"},
    {"POOR", "You are do not have enough Coin to fund this conscription!"},
    {"CHANCEFAILED", "The Conscription searched using the few pieces of the map you supplied, but "
                     "were not able to discover anything."},
};

// Duplicates count like other pieces: 2 of one and 1 of another add up to 3. The sum is cut off at
// the size of a full map.
int piecesHeld(const DynamicMAP &map)
{
    double held = 0;
    for (int piece = 1; piece <= DynamicMAP::piecesOfAMap; ++piece)
        held += map.map_piece(piece);
    return std::clamp(toInt(held), 0, DynamicMAP::piecesOfAMap);
}

} // namespace

Conscription::Conscription(QObject *parent)
    : Component(parent)
{
    for (const Treasure &treasure : treasures) {
        // The lambda may keep a reference to the treasure, as the table lives as long as the
        // program.
        connect(&maps.add<DynamicMAP>(treasure.colour), &DynamicMAP::tapped, this,
                [this, &treasure] { loadMap(treasure.colour, treasure.prize); });
    }
    mapType.clickOff = true;
    connect(&conBttn, &DynamicSQ::tapped, this, &Conscription::conscript);
}

void Conscription::loadMap(const QString &colour, const QString &prize)
{
    mapType.setMap(colour);
    const int held = piecesHeld(mapType);
    // Entry held - 1 has the terms, so 3 pieces read entry 2; "500:20" there means a price of 500
    // and a 20% chance.
    const QStringList terms = splitList(m.conscript_data->value(held - 1), ':');
    m_price = toNumber(terms.value(0));

    piecesTxt = QString("%1 of %2 %3 pieces").arg(held).arg(DynamicMAP::piecesOfAMap).arg(colour);
    chance = terms.value(1, "0") + "% chance for " + prize;
    concost = terms.isEmpty() ? QString("-----") : terms.value(0);
    // Without terms for this number of pieces the price shows as dashes and the button stays off.
    conBttn.enabled = !terms.isEmpty();
    mapfragments = true;
}

void Conscription::conscript()
{
    if (m_price > m.currentCoin) {
        shell().showAlert("Not Enough Coin", "You need more coins to begin a conscription!");
        return;
    }
    mapfragments = false;
    CN.once(this, &Conscription::onConscription);
    CN.sendCall(remote::conscript, m.gladiatorName, mapType.map, m.getHash());
}

void Conscription::onConscription(const CallResult &reply)
{
    const ConscriptionRecord conscription(reply);
    const QString &status = conscription.status;
    // CHANCEFAILED is the one status that both refreshes the gladiator and raises an alert; it
    // then returns before the find is shown.
    if (status == u"OK" || status == u"CHANCEFAILED") {
        m.updateGladiator(GladiatorRecord::of(reply), true);
        for (DynamicMAP *map : maps.rowsOf<DynamicMAP>())
            map->setMap(map->map);
    }
    if (failures.contains(status))
        shell().showAlert("CONSCRIPTION FAILED", failures[status]);
    if (status != u"OK")
        return;

    // With the cards too, or the Armory would lack the find until the next start.
    m.cacheBlocks(reply);
    if (conscription.item)
        shell().showUA(*conscription.item);
}

#include "moc_Conscription.cpp"
