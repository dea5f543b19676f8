#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Screen.h"
#include "com/views/kit/TextField.h"

/// Where a new player names the gladiator, and the server creates it.
class NameSelectionView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit NameSelectionView(QObject *parent);

    CHILD(TextField, gladiatorName)
    CHILD(DynamicSQ, nameContinue, "CONTINUE")

private:
    void checkNameLength();
    void chkName();
    void onNode(const CallResult &reply);

    CallNode CN{this};
    QString m_sentName;
};
