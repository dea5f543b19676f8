/*
 * Joins a board of posts with a composer, and keeps a call node for sending a line, apart from the
 * one that loads the posts.
 */
#pragma once

#include "com/views/social/Composer.h"
#include "com/views/social/TribuneLayout.h"

/// The news board of the player's ludus.
class LudusTribuneViewLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LudusTribuneViewLayout(QObject *parent);

    CHILD(NewsBoard, moduleLayout)
    CHILD(Composer, composer)

    void callSettings();

private:
    void post(const QString &text);
    void onPost(const CallResult &reply);

    CallNode CN{this};
};
