/*
 * Shows the player's cards in a filtered grid and opens the forge panel on a tapped one. Cards
 * come from the model: loadArmory fills the grid, and showTiles applies the filter without filling
 * it again. While the panel is open, its events refresh the forged card's tile or close the panel.
 */
#include "com/views/gear/ArmoryCardView.h"

#include "com/views/gear/Gear.h"

ArmoryCardView::ArmoryCardView(QObject *parent)
    : Screen(parent)
{
    bttn.plusOrMinus.setBinding([this] { return QString(filterGroup ? "minus" : "plus"); });
    connect(&bttn, &DynamicSQ::tapped, this, &ArmoryCardView::showFilters);
    connect(&grid, &CardGrid::tapped, this, &ArmoryCardView::viewCard);
}

void ArmoryCardView::creationComplete()
{
    shell().log("ARMORY: Loaded");
    offerTutorial("armory", Gear::armoryTutorial);
    callSettings();
}

void ArmoryCardView::callSettings()
{
    shell().log("ARMORY: callSettings()");
    m.markCached(Model::Block::Armory);
    loadArmory();
}

void ArmoryCardView::loadArmory()
{
    armoryObj = recordsOf<ItemCardRecord>(m.armoryObj());
    grid.fill(armoryObj);
    showTiles();
}

void ArmoryCardView::showTiles()
{
    grid.show(armoryObj, [this](const ItemCardRecord &card) { return filter.admits(card); });
}

void ArmoryCardView::showFilters()
{
    filterGroup = !filterGroup;
}

void ArmoryCardView::applyFilter(const QString &flagName)
{
    filter.flip(flagName);
    filterLbl = filter.caption();
    showTiles();
}

void ArmoryCardView::viewCard(const QString &id)
{
    const auto card = std::ranges::find(armoryObj, id, &ItemCardRecord::id);
    if (card == armoryObj.end())
        return;
    abl.reset();
    abl.fill(*card);
    abl.visible = true;
    // The panel is heard only while it is open.
    if (m_cardListeners.isEmpty()) {
        // Connected once per opening; without the check, picking another card while the panel is
        // open would run updateCard twice for one forge.
        m_cardListeners = {listen(CustomEvent::UPDATE_CARD, this, &ArmoryCardView::updateCard),
                           listen(CustomEvent::CLOSE_CARD, this, &ArmoryCardView::closeCard)};
    }
}

void ArmoryCardView::updateCard(const ItemChoice &choice)
{
    // Reread so that the next viewCard fills the panel from the forged record, not the old one.
    armoryObj = recordsOf<ItemCardRecord>(m.armoryObj());
    const ItemCardRecord card(choice.item);
    if (CardTile *tile = grid.tile(card.id))
        tile->showProgress(card);
}

void ArmoryCardView::closeCard()
{
    // Emptying the list as it is read lets the next viewCard connect again.
    for (const QMetaObject::Connection &listener : std::exchange(m_cardListeners, {}))
        disconnect(listener);
    abl.visible = false;
}

#include "moc_ArmoryCardView.cpp"
