#pragma once

#include "com/models/StoreRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/ads/AdvertFlow.h"
#include "com/views/ads/OfferNetworkAdapter.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Overlay.h"
#include "com/views/kit/RowList.h"

#include <optional>

class SackLayout2;

/// The satchel picker: eight satchels, of which the player opens two, and two more for each
/// payment or advert. What was taken is reported to the server when the picker closes.
class RewardsChestLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit RewardsChestLayout(QObject *parent);

    FIELD(QString, rewardsLbl)
    FIELD(QString, rewardsTxt)
    CHILD(RowList, sacks)
    /// Whether the offers of more picks are on show.
    FIELD(bool, moreSatchels)
    FIELD(QString, buySackLbl)
    CHILD(DynamicSQ, bttnSack, "2 MORE")
    CHILD(DynamicSQ, bttnVideo, "WATCH")
    CHILD(DynamicSQ, bttnShow, "COLLECT")
    /// Says how to open a satchel while there is nothing yet to collect.
    FIELD(QString, hint)

    void open(const QString &text, const QString &kind, const QString &title);
    /// The kind of the opening that was on show when the game last ended, if one was.
    std::optional<QString> leftOpen() const;
    void onAdvertsStarted();

    void addTokens(double amount);
    void callOfferNetwork();
    void offerNetworkSuccess();
    void callAltInterstitial() { m_advert.callAltInterstitial(); }

private:
    void reload();
    void onNodeOffer(const CallResult &reply);
    void openChest(SackLayout2 &sack);
    void enableSacks();
    void disableSacks();
    void buySack();
    void grantVideoPicks();
    void closeMe();
    /// Closes without a word to the server, as when nothing was offered.
    void withdraw();
    void report();
    void onNodeReported(const CallResult &reply);

    CallNode CN{this};
    // The next opening must not displace a report that is still unanswered.
    CallNode m_reporting{this};
    AdvertFlow m_advert;
    OfferNetworkAdapter offerAdapter{this};
    QString typeOfReward;
    SatchelOfferRecord rewardsObj;
    QStringList rewardsArr;
    int sacksOpened = 0;
    int sacksAllowed = 0;
    double tmpTokenCnt = 0;
    bool calledOfferNetwork = false;
};
