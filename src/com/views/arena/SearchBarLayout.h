/*
 * Ties a name field to one CallNode, whose reply onFound() turns into an opened profile or an
 * alert.
 */
#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/TextField.h"

/// Finds any gladiator by name.
class SearchBarLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit SearchBarLayout(QObject *parent);

    CHILD(TextField, searchfield)

    Q_INVOKABLE void searchFor();

private:
    void onFound(const CallResult &reply);

    CallNode CN{this};
};
