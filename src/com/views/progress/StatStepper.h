#pragma once

#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Theme.h"

/// A stat's row on the stat-point tab, with the steps taken on it but not yet confirmed.
class StatStepper : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    struct Rule
    {
        const char *name;
        /// The note for so many steps: what they buy.
        QString (*describe)(int steps);
        int gain = 1;
        int points = 1;
    };

    StatStepper(QObject *parent, const Rule &rule);

    FIELD(QString, stat)
    FIELD(QString, icon)
    // The names of its buttons: "Increase Vigor".
    FIELD(QString, increaseName)
    FIELD(QString, decreaseName)
    FIELD(double, total)
    FIELD(QColor, fontColor)
    FIELD(QString, changeNote)
    /// What a step costs, shown until there is a note.
    FIELD(QString, priceTxt)
    /// The line under the buttons: the note, or else the price.
    FIELD(QString, noteTxt)
    FIELD(QColor, noteColor)
    CHILD(StepButton, increase, "plus")
    CHILD(StepButton, decrease, "minus")

    FIELD(int, steps)
    /// The value before the steps.
    FIELD(double, confirmed)
    const int pointsPerStep;
};
