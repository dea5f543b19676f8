#pragma once

#include "com/views/ads/OfferNetworkAdapter.h"
#include "com/views/arena/RankingList.h"
#include "com/views/kit/Screen.h"

/// The Arena: the rankings, and duels against other gladiators.
class ArenaDuelsView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ArenaDuelsView(QObject *parent);

    CHILD(RowList, moduleLayout)
    CHILD(RankingList, rankings, moduleLayout)
    /// Holds the card of the last duel.
    CHILD(RowList, moduleLayout2)
    FIELD(bool, showsResults)

    void creationComplete() override;
    /// "---" leaves the choice of the defender to the server.
    void initDuel(const QString &defender);

private:
    void callSettings();
    void onCallSettings(const CallResult &reply);
    void initCombat(const FightChoice &fight);
    void onDuel(const CallResult &reply);
    void quitCombat();

    /// Carries the duels.
    CallNode CN{this};
    OfferNetworkAdapter offerAdapter{this};
    bool m_hasAskedForRanks = false;
    /// The defender of the duel that the player asked for while the tutorial was first shown.
    QString m_duelAfterTutorial;
};
