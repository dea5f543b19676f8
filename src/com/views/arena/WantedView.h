#pragma once

#include "com/utils/CallNode.h"
#include "com/views/ads/OfferNetworkAdapter.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/Screen.h"

/// The gladiators with a price on their head.
class WantedView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    using Screen::Screen;

    CHILD(RowList, moduleLayout)

    void creationComplete() override;

private:
    void onNodeChallenge(const CallResult &reply);

    CallNode CN{this};
    /// Making it has the offer network fetch its video.
    OfferNetworkAdapter offerAdapter{this};
};
