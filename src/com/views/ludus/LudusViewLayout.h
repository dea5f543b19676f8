/*
 * Declares the panel for the player's own ludus, in which a card, a member list and an editor are
 * filled from one reply that initView() requests.
 */
#pragma once

#include "com/views/kit/ConfirmPanel.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/ludus/LudusCard.h"
#include "com/views/ludus/LudusEditor.h"
#include "com/views/ludus/LudusMemberLayout.h"

/// The player's own ludus.
class LudusViewLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LudusViewLayout(QObject *parent);

    // Turns true at the end of onLudus(), so not for a reply without a ludus.
    FIELD(bool, isLoaded)
    CHILD(LudusCard, card)
    CHILD(MemberList, moduleLayout)
    CHILD(DynamicSQ, bttnEdit, "EDIT")
    CHILD(DynamicSQ, bttnQuit, "QUIT", "red")
    CHILD(LudusEditor, editview)
    CHILD(ConfirmPanel, confirm)

    void initView();

private:
    void onLudus(const CallResult &reply);
    // Runs only after the player has confirmed.
    void quit();
    void onQuit(const CallResult &reply);

    CallNode CN{this};
};
