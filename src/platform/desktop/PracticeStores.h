#pragma once

#include "platform/desktop/StandIn.h"

/// A pack stays owned, also across restarts, until it is consumed. The game consumes only at its
/// start, so where a real store would refuse a pack that is still owned, this one sells another:
/// each is an order of its own, and each is consumed in its turn.
class PracticeBilling : public StandIn<AndroidBilling>
{
public:
    using StandIn::StandIn;

    void start(const QString &licenceKey) override;
    void loadInventory() override;
    void loadItemDetails(const QStringList &productIds) override;
    void purchase(const QString &productId) override;
    void consume(const QString &productId) override;

private:
    void sell(const QString &productId);
};

class PracticeIosStore : public StandIn<IosStore>
{
public:
    using StandIn::StandIn;

    bool isAvailable() const override { return true; }
    void loadProducts(const QStringList &productIds) override;
    void purchase(const QString &productId, int quantity) override;
    QString appReceipt() const override { return m_receipt; }

private:
    QString m_receipt;
};
