#pragma once

#include "com/utils/CallNode.h"
#include "com/utils/CallResult.h"
#include "com/utils/Hold.h"
#include "com/views/ads/OfferNetworkAdapter.h"
#include "com/views/kit/TextField.h"

/// The temple's tokens from outside the game: promo codes, sharing, and the offer wall.
class Herald : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit Herald(QObject *parent);

    CHILD(TextField, promofield)
    /// Whether the offer wall's entry is on show.
    FIELD(bool, offertokens)
    /// The player's own code, under the entry for sharing it.
    FIELD(QString, codeNote)

    void checkOfferWall();
    Q_INVOKABLE void usePromo();
    Q_INVOKABLE void callFacebook();
    Q_INVOKABLE void sendSMS();
    Q_INVOKABLE void callOfferNetwork();

private:
    void onPromoCode(const CallResult &reply);
    void switchGladiator(const QString &name);
    void awaitShare();
    void stopAwaitingShare();
    void onShareFinished(const QString &result);
    void onShareCancelled();
    void onShareFailed(const QString &error);
    void endShare(const QString &outcome);

    OfferNetworkAdapter offerAdapter{this};
    Hold m_sharing{this};
    CallNode m_promo{this};
};
