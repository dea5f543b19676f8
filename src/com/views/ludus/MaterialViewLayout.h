#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/MaterialLayout.h"
#include "com/views/kit/Overlay.h"

/// One of the player's materials, of which they may donate some to their ludus.
class MaterialViewLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit MaterialViewLayout(QObject *parent);

    FIELD(QString, lbl)
    FIELD(QString, desc)
    /// How much the player held when the panel opened.
    FIELD(double, qty)
    /// "You hold 12".
    FIELD(QString, holdTxt)
    /// The amount to donate.
    FIELD(double, tempPts)
    FIELD(bool, isDonatable)
    CHILD(MaterialLayout, chip)
    CHILD(StepButton, minus, "minus")
    CHILD(StepButton, plus, "plus")
    CHILD(DynamicSQ, bttn)

    void open(const QString &materialId);

private:
    void increase();
    void decrease();
    void takeAction();
    void onDonate(const CallResult &reply);

    QString myID;
    CallNode CN{this};
};
