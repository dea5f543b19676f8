/*
 * Puts the temple's parts on one screen. The herald and the conscription send their own calls,
 * while this class adds the stock, wires one button and starts the shelf, the offers and the
 * herald.
 */
#pragma once

#include "com/views/kit/Screen.h"
#include "com/views/store/Conscription.h"
#include "com/views/store/Herald.h"
#include "com/views/store/TempleOffers.h"
#include "com/views/store/TokenShelf.h"

/// The temple, where tokens are bought and spent.
class PrayView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit PrayView(QObject *parent);

    CHILD(TokenShelf, tokensTable)
    CHILD(TempleOffers, offers)
    CHILD(Herald, herald)
    CHILD(Conscription, conscription)
    CHILD(RowList, materials)
    CHILD(DynamicSQ, bttnCustomize, "CUSTOMIZE")

    void creationComplete() override;
};
