/*
 * Stocks the temple with the material ids that bundles use, then readies the offers, the offer
 * wall's entry and the token shelf in creationComplete.
 */
#include "com/views/store/PrayView.h"

#include "com/views/kit/MaterialLayout.h"
#include "com/views/store/BundleLayout.h"

PrayView::PrayView(QObject *parent)
    : Screen(parent)
{
    MaterialLayout::addStock(materials, BundleLayout::materialIds);
    connect(&bttnCustomize, &DynamicSQ::tapped, this, [] { shell().showCustomize("avatar"); });
}

void PrayView::creationComplete()
{
    offers.checkTokens();
    herald.checkOfferWall();
    tokensTable.open();
}

#include "moc_PrayView.cpp"
