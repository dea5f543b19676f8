/*
 * Lists the cards that can go on a selected area and equips the one tapped. callSettings loads the
 * collection and the counts, listChoices filters the grid for the area, and viewCard sends the
 * choice. The worn item is taken from what the base screen recorded, so the list agrees with the
 * figure.
 */
#include "com/views/gear/ArsenalCardView.h"

#include "com/views/gear/Gear.h"

namespace {

// Either hand takes a mainhand, twohand or shield card, so a shield is offered for the main hand
// too; otherwise the card's area must match.
bool isOffered(const ItemCardRecord &card, const QString &area)
{
    const bool suitsEitherHand =
        card.area == u"mainhand" || card.area == u"twohand" || card.area == u"shield";
    return card.area == area || (suitsEitherHand && BodyArea::isHand(area));
}

} // namespace

ArsenalCardView::ArsenalCardView(QObject *parent)
    : ArsenalScreen(parent, ScreenId::ArsenalCardView)
{
    connect(&grid, &CardGrid::tapped, this, &ArsenalCardView::viewCard);
}

void ArsenalCardView::callSettings()
{
    armoryObj = recordsOf<ItemCardRecord>(m.armoryObj());
    QStringList itemAreas;
    for (const ItemCardRecord &card : std::as_const(armoryObj))
        itemAreas.append(card.area);
    itemCount(itemAreas);
    grid.fill(armoryObj);
}

void ArsenalCardView::listChoices()
{
    const QString area = currentAreaSelected;
    // As the figure shows it, though the gladiator may have changed since.
    const QString wornId = wornWhenMade(area).id;
    const QString otherHandId = wornWhenMade(BodyArea::otherHand(area)).id;
    grid.show(armoryObj, [&](const ItemCardRecord &card) {
        return card.id != wornId && card.id != otherHandId && isOffered(card, area);
    });

    const auto worn = std::ranges::find(armoryObj, wornId, &ItemCardRecord::id);
    currEquiped.visible = worn != armoryObj.end() && grid.tile(wornId);
    itemLbl = "No Item Equipped";
    if (currEquiped.visible) {
        currEquiped.fill(*worn);
        img = Gear::smallPicture(worn->img);
        itemLbl = "Current Item: " + worn->name;
    }
}

void ArsenalCardView::viewCard(const QString &id)
{
    // equip reads the selected area, so it runs before the view closes.
    equip(id);
    closeEquipView();
}

#include "moc_ArsenalCardView.cpp"
