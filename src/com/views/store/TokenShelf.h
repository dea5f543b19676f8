#pragma once

#include "com/views/kit/Component.h"
#include "com/views/kit/RowList.h"
#include "com/views/store/PackTill.h"

/// One pack of the shelf.
class TokenPackLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    TokenPackLayout(QObject *parent, const TokenPack &shown, int number);

    const TokenPack &pack;
    FIELD(int, tokens)
    /// The pack's name, "75 tokens", and its caption, "1,000 Tokens".
    FIELD(QString, packName)
    FIELD(QString, caption)
    FIELD(QString, picture)
    /// Empty until the store has named one.
    FIELD(QString, price)
    /// What its button says: the price, or "BUY" while there is none.
    FIELD(QString, bttnLabel)

signals:
    void tapped();
};

/// The temple's token packs, which the phone's store sells for money.
class TokenShelf : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit TokenShelf(QObject *parent);

    CHILD(RowList, packs)

    /// Asks the phone's store about the packs.
    void open();
    void buyTokens(const QString &key);

    /// These log the store's answer about what the player owns. The shelf never asks, and so does
    /// not connect them: `OwnedPacks` does the asking, at the start.
    static void onInventoryLoaded(const QList<Purchase> &owned);
    static void onInventoryFailed(const QString &errorId, const QString &text);

private:
    /// False when purchases are switched off on the device.
    bool openIosStore();
    void openAndroidStore();
    void onProducts(const QList<Product> &valid, const QStringList &invalidIds);
    void onProductsFailed();
    void onItemDetails(const QList<Product> &products);
    void showPrice(const Product &product);

    PackTill m_till{this};
};
