/*
 * Fills the shelf with a tile for each token pack, asks the phone's store for prices and hands a
 * chosen pack to `m_till`. open() starts the request, and the answer arrives later by signal in
 * onProducts() or onItemDetails(), which both pass each product to showPrice(). Until then, or if
 * a product is not returned, the tile can still be tapped and says "BUY". `enabled` turns false
 * where the store turns out to be of no use.
 */
#include "com/views/store/TokenShelf.h"

#include "com/views/kit/Format.h"

#include "platform/Platform.h"

namespace {

// Collects one kind of id from all packs, chosen by a pointer to member, in the order of
// `tokenPacks`. openIosStore() relies on that order when it drops the first.
QStringList productIds(const char *TokenPack::*id)
{
    QStringList ids;
    for (const TokenPack &pack : tokenPacks)
        ids.append(pack.*id);
    return ids;
}

void onDetailsFailed(const QString &type, const QString &text)
{
    shell().log("ANDROID KIT: LOAD FAILED FOR ITEMS - ERROR: " + type + ',' + text);
}

} // namespace

// `pack` is a reference, so the pack must outlive its tile; the shelf passes elements of
// `tokenPacks`. For 1000 tokens the name is "1000 tokens", without the separator that the caption
// has.
TokenPackLayout::TokenPackLayout(QObject *parent, const TokenPack &shown, int number)
    : Component(parent)
    , pack(shown)
{
    tokens = pack.tokens;
    packName.setBinding([this] { return QString::number(tokens) + " tokens"; });
    caption.setBinding([this] { return Format::amount(tokens) + " Tokens"; });
    picture = "tokens_" + QString::number(number);
    bttnLabel.setBinding([this] { return price->isEmpty() ? QString("BUY") : *price; });
}

TokenShelf::TokenShelf(QObject *parent)
    : Component(parent)
{
    for (const TokenPack &pack : tokenPacks) {
        // The count is read before the row is added, so the pictures are numbered from 1.
        // Capturing `pack` by reference binds to the element of `tokenPacks`, not to the loop's
        // own variable.
        connect(&packs.add<TokenPackLayout>(pack, packs.count() + 1), &TokenPackLayout::tapped,
                this, [this, &pack] { buyTokens(pack.key); });
    }
}

void TokenShelf::open()
{
    const bool hasIosStore = platform().iosStore->isSupported();
    const bool hasBilling = platform().androidBilling->isSupported();
    // Purchases switched off on the device end open() here: the Android part is skipped and a
    // pending automatic purchase stays pending. A missing iOS store is only logged, since Android
    // may still serve.
    if (!hasIosStore)
        shell().log("IOS STORE: NO WORKY");
    else if (!openIosStore())
        return;

    if (hasBilling)
        openAndroidStore();
    else
        shell().log("ANDROID KIT: NO WORKY");

    if (!hasIosStore && !hasBilling)
        enabled = false;
    if (m.autoBuy) {
        // Cleared before the purchase, so that opening the shelf again does not buy a second time.
        m.setAutoBuy(false);
        buyTokens(tokenPacks.front().key);
    }
}

void TokenShelf::buyTokens(const QString &key)
{
    shell().log("buyTokens()");
    // A key that matches no pack buys nothing.
    for (const TokenPack &pack : tokenPacks) {
        if (key == pack.key)
            m_till.buy(pack);
    }
}

void TokenShelf::onInventoryLoaded(const QList<Purchase> &owned)
{
    shell().log(">>>>> ANDROID ITEMS FOUND");
    for (const Purchase &purchase : owned)
        shell().log(">>>>> ANDROID ITEM: " + purchase.productId);
}

void TokenShelf::onInventoryFailed(const QString & /*errorId*/, const QString &text)
{
    shell().log(">>>>> ANDROID ITEMS FAILED: " + text);
}

bool TokenShelf::openIosStore()
{
    IosStore *store = platform().iosStore.get();
    shell().log("IOS STORE: SUPPORTED");
    // Starts as false, so a call that fails before assigning it counts as purchases being off.
    bool isAvailable = false;
    guarded([&] { isAvailable = store->isAvailable(); });
    if (!isAvailable) {
        shell().log("IOS STORE: PURCHASES DISABLED");
        return false;
    }

    shell().log("IOS STORE: CREATE CALLED");
    shell().log("IOS STORE: LOAD PRODUCTS");
    // Connected before the request below, so that an early answer is not missed.
    connect(store, &IosStore::productsLoaded, this, &TokenShelf::onProducts);
    connect(store, &IosStore::productsFailed, this, &TokenShelf::onProductsFailed);
    // The smallest pack is sold without asking for its details.
    if (guarded([store] { store->loadProducts(productIds(&TokenPack::iosId).mid(1)); }))
        onProductsFailed();
    // True means that purchases are allowed, not that the products loaded. After a failed request
    // the shelf is disabled, yet open() carries on.
    return true;
}

void TokenShelf::openAndroidStore()
{
    // The store can be supported and still not have started, and then no details are requested.
    if (!m.IABReady) {
        shell().log("ANDROID KIT: SUPPORTED, BUT DID NOT START");
        enabled = false;
        return;
    }
    AndroidBilling *billing = platform().androidBilling.get();
    shell().log("ANDROID KIT: SUPPORTED & ITEMS CALLED");
    connect(billing, &AndroidBilling::itemDetailsLoaded, this, &TokenShelf::onItemDetails);
    // A failure is only logged here and leaves `enabled` as it was, unlike onProductsFailed() for
    // iOS.
    connect(billing, &AndroidBilling::itemDetailsFailed, this, &onDetailsFailed);
    if (const auto error =
            guarded([billing] { billing->loadItemDetails(productIds(&TokenPack::androidId)); }))
        onDetailsFailed({}, *error);
}

void TokenShelf::onProducts(const QList<Product> &valid, const QStringList &invalidIds)
{
    shell().log("IOS STORE: onProducts()");
    for (const Product &product : valid) {
        shell().log("IOS STORE: loading..." + product.id);
        showPrice(product);
    }
    if (!invalidIds.isEmpty())
        shell().log("IOS STORE: INVALID PRODUCTS");
}

void TokenShelf::onProductsFailed()
{
    shell().log("IOS STORE: ERROR LOADING PRODUCTS");
    enabled = false;
}

void TokenShelf::onItemDetails(const QList<Product> &products)
{
    shell().log("ANDROID KIT: ITEMS RETURNED");
    // An empty answer disables the shelf, and a later one with products enables it again.
    enabled = !products.isEmpty();
    if (products.isEmpty())
        shell().log("ANDROID KIT: NO ITEMS.... ODD");
    for (const Product &product : products) {
        shell().log("ANDROID KIT: LOADED - " + product.id);
        showPrice(product);
    }
}

void TokenShelf::showPrice(const Product &product)
{
    // Either store's id will do, so both answers share this method. A product without a tile
    // changes nothing.
    for (TokenPackLayout *tile : packs.rowsOf<TokenPackLayout>()) {
        if (product.id == tile->pack.iosId || product.id == tile->pack.androidId)
            tile->price = product.price;
    }
}

#include "moc_TokenShelf.cpp"
