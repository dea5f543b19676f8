/*
 * Carries a purchase from the phone's store to the server. buy takes over the store's signals from
 * the till before it, counts the purchase in m_awaited and starts it with the iOS or the Android
 * store. Success, failure and cancellation all pass through endPurchase, which gives the screen
 * back and stops listening once the count is 0. A success is then reported with its proof, and the
 * reply refreshes the gladiator.
 */
#include "com/views/store/PackTill.h"

#include "com/utils/CallNode.h"
#include "com/utils/Shell.h"
#include "platform/Platform.h"

#include <QPointer>

void PackTill::buy(const TokenPack &pack)
{
    startListening();
    // Has to follow startListening, which may overwrite the count with that of the till before.
    ++m_awaited;
    shell().activateLoading();
    m.saveGameData("purchasepause", "1");
    m.saveGameData("theatrepause", "0");

    shell().log(QString("buyTokens(%1)").arg(pack.tokens));
    const auto error = guarded([&pack] {
        if (platform().iosStore->isSupported())
            platform().iosStore->purchase(pack.iosId, 1);
        else
            platform().androidBilling->purchase(pack.androidId);
    });
    // A store call that fails outright ends the purchase here, so that neither the count nor the
    // loading screen waits for a signal.
    if (error) {
        shell().log("ERROR:" + *error);
        endPurchase();
    }
}

void PackTill::startListening()
{
    static QPointer<PackTill> latest;
    if (latest) {
        // The count moves along with the signals. If the last till still awaits 1 deferred
        // purchase, this one starts at 1 and buy makes it 2, so it listens until both have ended.
        // When the last till is this one, the exchange puts its own count back, and stopListening
        // prevents double connections.
        m_awaited = std::exchange(latest->m_awaited, 0);
        latest->stopListening();
    }
    latest = this;
    m_hold.engage();

    const IosStore *store = platform().iosStore.get();
    connect(store, &IosStore::purchaseSucceeded, this, &PackTill::onPurchaseSuccess);
    connect(store, &IosStore::purchaseCancelled, this, &PackTill::endPurchase);
    connect(store, &IosStore::purchaseFailed, this, &PackTill::onPurchaseFailed);
    // A deferred purchase is paid for once someone approves it, so the till goes on listening.
    connect(store, &IosStore::purchaseDeferred, this, &PackTill::takeScreenBack);

    const AndroidBilling *billing = platform().androidBilling.get();
    connect(billing, &AndroidBilling::purchaseSucceeded, this, &PackTill::onPurchaseSuccessAndroid);
    connect(billing, &AndroidBilling::purchaseFailed, this, &PackTill::onPurchaseFailedAndroid);
}

void PackTill::stopListening()
{
    platform().iosStore->disconnect(this);
    platform().androidBilling->disconnect(this);
    m_hold.release();
}

// Leaves m_awaited alone: a deferred purchase needs the screen back but is still awaited.
void PackTill::takeScreenBack()
{
    m.saveGameData("purchasepause", "0");
    shell().deactivateLoading();
}

void PackTill::endPurchase()
{
    takeScreenBack();
    if (--m_awaited == 0)
        stopListening();
}

void PackTill::onPurchaseSuccess(const QString &productId)
{
    endPurchase();
    QString receipt;
    // If the receipt can't be read it stays empty, and the purchase is reported all the same.
    guarded([&receipt] { receipt = platform().iosStore->appReceipt(); });
    shell().log("IOS STORE: PURCHASE SUCCESS - SENDING UPDATE TO SERVER");
    report(productId, receipt);
}

void PackTill::onPurchaseFailed()
{
    shell().log("IOS STORE: PURCHASED FAILED");
    endPurchase();
}

// The pack stays owned until the next start consumes it, and servers expect that second report.
void PackTill::onPurchaseSuccessAndroid(const Purchase &purchase)
{
    endPurchase();
    shell().log("ANDROID KIT: PURCHASE SUCCESS - SENDING UPDATE TO SERVER - item is "
                + purchase.productId);
    report(purchase.productId, purchase.orderId);
}

void PackTill::onPurchaseFailedAndroid(const QString &type, const QString &text)
{
    shell().log("ANDROID KIT: PURCHASED FAILED - ERROR: " + type + ',' + text);
    endPurchase();
}

// On a node of its own: no later call may displace a report that is still unanswered.
void PackTill::report(const QString &productId, const QString &proof)
{
    CallNode &node = CallNode::fresh(this);
    node.once(this, &PackTill::onNode);
    node.sendCall(remote::buyTokens, m.gladiatorName, productId, proof, m.getHash());
}

void PackTill::onNode(const CallResult &reply)
{
    shell().log("STORE/ANDROID KIT: SERVER UPDATED");
    m.updateGladiator(GladiatorRecord::of(reply), true);
}
