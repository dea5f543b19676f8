#pragma once

#include "com/views/kit/Screen.h"
#include "com/views/social/TribuneLayout.h"

/// The player's own tribune: the posts that are addressed to them.
class TribuneView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    using Screen::Screen;

    CHILD(NewsBoard, moduleLayout)
    FIELD(bool, noNews)

    void creationComplete() override;

private:
    void loadNews(const CallResult &reply);

    CallNode CN{this};
};
