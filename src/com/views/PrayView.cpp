/*
 * Builds a chip for each material that a bundle can hold, and once the screen is complete checks
 * the offers and opens the tokens table.
 */
#include "com/views/PrayView.h"

#include "com/views/modules/kit/MaterialLayout.h"
#include "com/views/modules/store/BundleLayout.h"

PrayView::PrayView(QObject *parent)
    : Screen(parent)
{
    for (const QString &id : BundleLayout::materialIds) {
        auto &chip = materials.add<MaterialLayout>(id);
        chip.opensPanel = true;
        // Bound rather than assigned, so that the chip follows the stock.
        chip.qty.setBinding([stock = m.gladiatorStock(id)] { return stock->value(); });
    }
    connect(&bttnCustomize, &DynamicSQ::tapped, this, [] { shell().showAvatar(); });
}

void PrayView::creationComplete()
{
    offers.checkTokens();
    herald.checkOfferWall();
    tokensTable.open();
}

#include "moc_PrayView.cpp"
