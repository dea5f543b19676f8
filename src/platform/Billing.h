#pragma once

#include "platform/Service.h"

#include <QStringList>

struct Product
{
    QString id;
    QString price; ///< As the store writes it, with its currency; may be empty.
};

struct Purchase
{
    QString productId;
    QString orderId;
};

class AndroidBilling : public Service
{
    Q_OBJECT
public:
    virtual void start(const QString & /*licenceKey*/) { unsupported(); }
    virtual void loadInventory() { unsupported(); }
    virtual void loadItemDetails(const QStringList & /*productIds*/) { unsupported(); }
    virtual void purchase(const QString & /*productId*/) { unsupported(); }
    virtual void consume(const QString & /*productId*/) { unsupported(); }

signals:
    void serviceReady();
    void serviceNotSupported();
    void inventoryLoaded(const QList<Purchase> &owned);
    void inventoryFailed(const QString &errorId, const QString &text);
    void itemDetailsLoaded(const QList<Product> &products);
    void itemDetailsFailed(const QString &errorType, const QString &text);
    void purchaseSucceeded(const Purchase &purchase);
    /// A purchase that the player cancels fails too.
    void purchaseFailed(const QString &errorType, const QString &text);
    void consumeSucceeded();
    void consumeFailed();
};

class IosStore : public Service
{
    Q_OBJECT
public:
    /// False when purchases are switched off on the device.
    virtual bool isAvailable() const { unsupported(); }
    virtual void loadProducts(const QStringList & /*productIds*/) { unsupported(); }
    virtual void purchase(const QString & /*productId*/, int /*quantity*/) { unsupported(); }
    /// Empty when the device has none.
    virtual QString appReceipt() const { unsupported(); }

signals:
    void productsLoaded(const QList<Product> &valid, const QStringList &invalidIds);
    void productsFailed();
    void purchaseSucceeded(const QString &productId);
    void purchaseCancelled();
    void purchaseDeferred();
    void purchaseFailed();
};
