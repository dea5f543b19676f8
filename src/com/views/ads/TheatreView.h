#pragma once

#include "com/views/ads/AdvertFlow.h"
#include "com/views/ads/OfferNetworkAdapter.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Screen.h"

/// The Theatre, where an advert earns a pick of the satchels.
class TheatreView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit TheatreView(QObject *parent);

    CHILD(DynamicSQ, bttnShow, "WATCH A SHOW")
    /// How many shows are left, or why there is none.
    FIELD(QString, programme)

    void creationComplete() override;
    void callReward();
    void callAltInterstitial() { m_advert.callAltInterstitial(); }

private:
    QString describeProgramme() const;
    void callOfferNetwork();

    AdvertFlow m_advert;
    OfferNetworkAdapter offerAdapter{this};
};
