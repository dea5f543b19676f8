/*
 * Acts out both phone stores on the practice sheet, with prices looked up by the number at the end
 * of a product id. Billing keeps each sold pack in the local store as an entry of its own, which
 * loadInventory() lists and consume() removes. The iOS store writes nothing and only remembers the
 * latest receipt. Answers come later or from a choice on the checkout page, never from inside the
 * request.
 */
#include "platform/desktop/PracticeStores.h"

#include <QRegularExpression>
#include <QUuid>

namespace {

// Holds entries of the form product:order with spaces between them, so a product id may contain
// neither a space nor a colon.
const QString ownedKey = "practice/owned";

/// Both stores' product ids end in the number of tokens.
int tokensIn(const QString &productId)
{
    static const QRegularExpression lastNumber(R"(\d+$)");
    // An id that ends in "tokens75" gives 75. Without digits at the end the capture is empty and
    // gives 0, which has no price, so such an id is not on sale.
    return lastNumber.match(productId).captured().toInt();
}

/// Empty for what is not on sale.
QString priceOf(const QString &productId)
{
    static const QHash<int, QString> prices{{10, "$0.99"},   {75, "$4.99"},    {175, "$9.99"},
                                            {400, "$19.99"}, {1100, "$49.99"}, {2500, "$99.99"}};
    return prices.value(tokensIn(productId));
}

QList<Product> onSale(const QStringList &productIds)
{
    QList<Product> products;
    for (const QString &id : productIds) {
        // Ids without a price are dropped silently, and the others keep their order.
        if (const QString price = priceOf(id); !price.isEmpty())
            products.append({id, price});
    }
    return products;
}

QString newOrderId()
{
    return "practice-" + QUuid::createUuid().toString(QUuid::Id128);
}

PracticeSheet::Page checkout(const QString &productId, std::function<void()> buy,
                             std::function<void()> cancel)
{
    return {.service = "Store",
            .title = QString::number(tokensIn(productId)) + " Tokens for " + priceOf(productId),
            .text = "An in-app purchase in ZEVA.",
            .footnote = "This is a practice purchase: no money is charged.",
            .choices = {{"Buy", std::move(buy)}, {"Cancel", std::move(cancel)}}};
}

QList<Purchase> ownedPacks()
{
    QList<Purchase> owned;
    // Skipping empty parts makes an empty record an empty list, and not one pack without a name.
    for (const QString &entry : platform().store->read(ownedKey).split(' ', Qt::SkipEmptyParts))
        owned.append({entry.section(':', 0, 0), entry.section(':', 1)});
    return owned;
}

void saveOwnedPacks(const QList<Purchase> &owned)
{
    QStringList entries;
    for (const Purchase &pack : owned)
        entries.append(pack.productId + ':' + pack.orderId);
    platform().store->write({{ownedKey, entries.join(' ')}});
}

} // namespace

void PracticeBilling::start(const QString &)
{
    later([this] { emit serviceReady(); });
}

void PracticeBilling::loadInventory()
{
    later([this] {
        QList<Purchase> owned;
        if (const auto error = guarded([&owned] { owned = ownedPacks(); }))
            emit inventoryFailed("storage", *error);
        else
            emit inventoryLoaded(owned);
    });
}

void PracticeBilling::loadItemDetails(const QStringList &productIds)
{
    later([this, productIds] { emit itemDetailsLoaded(onSale(productIds)); });
}

void PracticeBilling::purchase(const QString &productId)
{
    // Refused before the sheet is asked, so the checkout page always has a price to show.
    if (priceOf(productId).isEmpty()) {
        later([this] { emit purchaseFailed("unavailable", "The product is not on sale."); });
        return;
    }
    ask(checkout(
        productId, [this, productId] { sell(productId); },
        [this] { emit purchaseFailed("cancelled", "The purchase was cancelled."); }));
}

void PracticeBilling::consume(const QString &productId)
{
    later([this, productId] {
        bool consumed = false;
        guarded([&] {
            QList<Purchase> owned = ownedPacks();
            // Finds the first match only. Of two packs with the same product id the older goes, as
            // sales are added at the end, and the other stays owned for the next call.
            const auto pack = std::ranges::find(owned, productId, &Purchase::productId);
            if (pack == owned.end())
                return;
            owned.erase(pack);
            saveOwnedPacks(owned);
            // Set only after the save, so a write that fails is reported as consumeFailed.
            consumed = true;
        });
        if (consumed)
            emit consumeSucceeded();
        else
            emit consumeFailed();
    });
}

void PracticeBilling::sell(const QString &productId)
{
    const Purchase pack{productId, newOrderId()};
    // The pack is stored before its success is announced, so a listener that loads the inventory
    // finds it there.
    if (const auto error = guarded([&pack] { saveOwnedPacks(ownedPacks() << pack); }))
        emit purchaseFailed("storage", *error);
    else
        emit purchaseSucceeded(pack);
}

void PracticeIosStore::loadProducts(const QStringList &productIds)
{
    QStringList invalid = productIds;
    // Keeps just the ids without a price, so each requested id ends up in exactly one of the two
    // lists.
    invalid.removeIf([](const QString &id) { return !priceOf(id).isEmpty(); });
    later([this, valid = onSale(productIds), invalid] { emit productsLoaded(valid, invalid); });
}

void PracticeIosStore::purchase(const QString &productId, int)
{
    if (priceOf(productId).isEmpty()) {
        later([this] { emit purchaseFailed(); });
        return;
    }
    const auto sell = [this, productId] {
        // Set before the signal, so that a listener can already read the new receipt through
        // appReceipt(). Each sale replaces the last one's.
        m_receipt = newOrderId();
        emit purchaseSucceeded(productId);
    };
    ask(checkout(productId, sell, [this] { emit purchaseCancelled(); }));
}
