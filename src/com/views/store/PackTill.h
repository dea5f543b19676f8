#pragma once

#include "com/models/Model.h"
#include "com/models/TokenPacks.h"
#include "com/utils/Hold.h"

/// Takes the purchase of a token pack from the phone's store to the server. Only one till listens
/// to the store at a time, so each purchase is reported once; until then it keeps its owner alive.
class PackTill : public QObject
{
public:
    using QObject::QObject;

    void buy(const TokenPack &pack);

private:
    void startListening();
    void stopListening();
    void takeScreenBack();
    void endPurchase();
    void onPurchaseSuccess(const QString &productId);
    void onPurchaseFailed();
    void onPurchaseSuccessAndroid(const Purchase &purchase);
    void onPurchaseFailedAndroid(const QString &type, const QString &text);
    void report(const QString &productId, const QString &proof);
    void onNode(const CallResult &reply);

    Model &m = Model::instance();
    /// The purchases that may yet succeed: the one under way, and any that await approval.
    int m_awaited = 0;
    Hold m_hold{this};
};
