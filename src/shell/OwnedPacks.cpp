/*
 * Works through the owned token packs, one report to the server at a time. The inventory and the
 * gladiator can arrive in either order, so both paths end in reportPack(), which sends only when
 * both are there. The reply leads to consuming the pack, and success in that loads the inventory
 * again, which brings up the next pack until none is left.
 */
#include "shell/OwnedPacks.h"

#include "com/models/TokenPacks.h"
#include "com/utils/Shell.h"
#include "platform/Platform.h"

void OwnedPacks::start()
{
    AndroidBilling *billing = platform().androidBilling.get();
    if (!billing->isSupported())
        return;

    // Guarded here because it runs from signals, where no caller of start() could catch an error.
    const auto loadInventory = [billing] { guarded([billing] { billing->loadInventory(); }); };
    connect(billing, &AndroidBilling::serviceReady, this, [this, loadInventory] {
        shell().log("ANDROID BILLING STARTED - LOADING PLAYER INVENTORY (if any)");
        loadInventory();
        m.setIABReady(true);
    });
    connect(billing, &AndroidBilling::serviceNotSupported, this, [this] {
        shell().log("ANDROID BILLING FAILED");
        m.setIABReady(false);
    });
    connect(billing, &AndroidBilling::inventoryLoaded, this, &OwnedPacks::onInventoryLoaded);
    connect(billing, &AndroidBilling::inventoryFailed, this,
            [](const QString &id, const QString &text) {
                shell().log(">>>>> ANDROID Failed loading inventory: " + id + '/' + text);
            });
    connect(billing, &AndroidBilling::consumeSucceeded, this, loadInventory);
    m.listen(CustomEvent::STATUS_UPDATE, this, [this] {
        m_gladiatorLoaded = true;
        reportPack();
    });

    // Comes last, so that the handlers are in place before billing can send its first signal.
    billing->start(platform().config.billingLicenceKey);
}

void OwnedPacks::onInventoryLoaded(const QList<Purchase> &owned)
{
    shell().log(">>>>> ANDROID INVENTORY FOUND");
    m.setMyPurchases(owned);
    updateInventoryMessage();

    shell().log(">>>>> ANDROID INVENTORY - CHECKING IF ANY PURCHASES MADE");
    m_unreported.clear();
    for (const Purchase &purchase : owned) {
        const auto isBought = [&](const TokenPack &pack) {
            return purchase.productId == pack.androidId;
        };
        // The last match stays. With packs A and B owned, B is reported first, and A follows once
        // B is consumed and the inventory has been loaded again.
        if (std::ranges::any_of(tokenPacks, isBought))
            m_unreported = purchase.productId;
    }
    if (!m_unreported.isEmpty())
        shell().log(">>>>> ANDROID PURCHASE FOUND: " + m_unreported);
    reportPack();
}

void OwnedPacks::updateInventoryMessage()
{
    if (!m.myPurchases()) {
        shell().log(">>>>> ANDROID Inventory: (not loaded)");
        return;
    }
    QStringList ids;
    for (const Purchase &purchase : *m.myPurchases()) {
        shell().log(">>>>> ANDROID YOU OWN ITEM: " + purchase.productId);
        ids.append(purchase.productId);
    }
    shell().log(">>>>> ANDROID PLAYER INVENTORY: " + ids.join(", "));
}

void OwnedPacks::reportPack()
{
    // A pack that cannot be sent yet stays in m_unreported, where a later status update or
    // inventory finds it.
    if (m_unreported.isEmpty() || CN.busy() || !m_gladiatorLoaded || m.gladiatorName->isEmpty())
        return;
    // Emptying m_unreported keeps a status update from sending the same pack twice, while
    // m_reported holds the id for the reply.
    m_reported = std::exchange(m_unreported, {});
    shell().log("ANDROID KIT: POST PURCHASE - SENDING UPDATE TO SERVER - item is " + m_reported);
    CN.once(this, &OwnedPacks::onReported);
    CN.sendCall(remote::buyTokens, m.gladiatorName, m_reported, "postIdNotSet", m.getHash());
}

void OwnedPacks::onReported(const CallResult &reply)
{
    shell().log("STORE/ANDROID KIT: SERVER UPDATED");
    m.updateGladiator(GladiatorRecord::of(reply), true);
    guarded([this] { platform().androidBilling->consume(m_reported); });
}
