#pragma once

#include "com/utils/CallNode.h"
#include "com/views/hud/SoundMenuIcon.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/Screen.h"

/// Help and settings: the server's questions and answers, and the sound and reminder switches.
class FaqView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    using Screen::Screen;

    CHILD(RowList, moduleLayout)
    CHILD(SoundMenuIcon, soundicon)

    void creationComplete() override;
    Q_INVOKABLE void notiTggl();

private:
    void onNode(const CallResult &reply);
    void loadFaqs();

    CallNode CN{this};
};
