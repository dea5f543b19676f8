#pragma once

#include "com/views/ads/OfferNetworkAdapter.h"
#include "com/views/arena/RankingList.h"
#include "com/views/classic/ArenaFights.h"
#include "com/views/kit/BannerButton.h"
#include "com/views/kit/Screen.h"

/// The earlier Arena: opponents, bounties, rankings and past winners as four tabs over one list.
class ArenaView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ArenaView(QObject *parent);

    CHILD(BannerButton, bttnArena, "Arena", true)
    CHILD(BannerButton, bttnChallenges, "Challenges")
    CHILD(BannerButton, bttnRankings, "Rankings")
    CHILD(BannerButton, bttnTribute, "Tribute")
    CHILD(RowList, moduleLayout)
    CHILD(RankingList, rankings, moduleLayout)

    void creationComplete() override;

private:
    void leaveTab();
    void request(const Call &call, void (ArenaView::*load)(const CallResult &));
    void callSettings();
    void loadArena(const CallResult &entries);
    void loadChallenges(const CallResult &reply);
    void loadRanks(const CallResult &reply);
    void loadTributes(const CallResult &reply);

    ArenaFights m_fights{this, moduleLayout};
    /// Replaced for each request, since nothing in these replies tells which tab they are for.
    std::optional<CallNode> m_tabNode;
    OfferNetworkAdapter offerAdapter{this};
    /// The reward for a mercy waits for the opponents to show.
    bool giveReward = false;
};
