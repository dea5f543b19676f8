#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/Screen.h"

/// The Pits, where coin buys a fight to the death, stage by stage.
class PitsView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit PitsView(QObject *parent);

    /// The fighters, or the card of the last fight.
    CHILD(RowList, moduleLayout)
    FIELD(bool, showsResults)

    void creationComplete() override;

private:
    void loadFighters();
    void beginPitFight(const PitFightChoice &fight);
    void onNodeFight(const CallResult &reply);

    CallNode CN{this};
    QPropertyNotifier m_followProgress;
};
