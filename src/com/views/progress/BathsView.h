#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Screen.h"

/// The baths, where coin restores the gladiator's vigor.
class BathsView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit BathsView(QObject *parent);

    FIELD(double, cost)
    FIELD(QString, greeting)
    /// "85 / 100", following the vigor.
    FIELD(QString, vigorText)
    CHILD(DynamicSQ, bttnWithdraw, "CLEANSE")

    void creationComplete() override;

private:
    void cleanse();
    void onNodeCleanse(const CallResult &reply);

    CallNode CN{this};
};
