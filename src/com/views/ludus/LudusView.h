#pragma once

#include "com/views/kit/BannerButton.h"
#include "com/views/kit/Screen.h"
#include "com/views/ludus/LudusCreateLayout.h"
#include "com/views/ludus/LudusFindLayout.h"
#include "com/views/ludus/LudusViewLayout.h"
#include "com/views/social/LudusTribuneViewLayout.h"

/// The Ludus screen. Its tabs depend on whether the player has a ludus, so each change of
/// membership ends in a new screen.
class LudusView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LudusView(QObject *parent);

    CHILD(BannerButton, findBttn, "Find")
    CHILD(BannerButton, createBttn, "Create")
    CHILD(BannerButton, ludusBttn, "My Ludus")
    CHILD(BannerButton, tribuneBttn, "Tribune")
    CHILD(BannerButton, othersBttn, "Others")

    CHILD(LudusFindLayout, findView)
    CHILD(LudusCreateLayout, createView)
    CHILD(LudusViewLayout, ludusView)
    CHILD(LudusTribuneViewLayout, newsView)

    void creationComplete() override;

private:
    void showOnly(const Component *shown);
    void followMembership();

    /// The ludus that the tabs were chosen for.
    QString m_shownLudus;
    QPropertyNotifier m_followLudus;
};
