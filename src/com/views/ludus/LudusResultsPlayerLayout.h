#pragma once

#include "com/views/kit/Overlay.h"
#include "com/views/ludus/JoinButton.h"
#include "com/views/ludus/LudusCard.h"
#include "com/views/ludus/LudusMemberLayout.h"

/// Any ludus with its members, opened from its crest.
class LudusResultsPlayerLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    CHILD(LudusCard, card)
    CHILD(MemberList, moduleLayout)
    CHILD(JoinButton, bttnJoin)

    /// False, after an alert, when the ludus no longer exists.
    bool ludusData(const CallResult &reply);
};
