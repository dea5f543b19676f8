#pragma once

#include "com/models/TaskRecords.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Theme.h"

/// What a task's row and its result card share: the rewards, the rank, the needs and the button.
class TaskPanel : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    FIELD(QString, taskName)
    FIELD(QString, coinsTxt)
    FIELD(QString, expTxt)
    FIELD(QString, wpTxt)
    FIELD(QString, rankTxt)
    FIELD(int, rank)
    /// How much of the rank bar is filled, from 0 to 1.
    FIELD(double, rankBar)

    // A need of 0 is not shown.
    FIELD(double, reqStr)
    FIELD(double, reqQck)
    FIELD(double, reqFort)
    FIELD(QColor, strColor, Theme::white)
    FIELD(QColor, qckColor, Theme::white)
    FIELD(QColor, fortColor, Theme::white)
    FIELD(bool, needsStr)
    FIELD(bool, needsQck)
    FIELD(bool, needsFort)

    CHILD(DynamicSQ, taskButton)

protected:
    /// The button dispatches `event` with the task's id and its cost before any skill.
    TaskPanel(QObject *parent, EventKind<TaskChoice> event, const QString &myID, double myCost);

    void showProgress(const TaskProgress &progress, const TaskNeeds &needs);
};

/// A task's row.
class TaskLayout : public TaskPanel
{
    Q_OBJECT
    QML_VIEW
public:
    TaskLayout(QObject *parent, const TaskRecord &task, const TaskProgress &progress);
};

/// The card of the task just done.
class TaskResultsLayout : public TaskPanel
{
    Q_OBJECT
    QML_VIEW
public:
    TaskResultsLayout(QObject *parent, const TaskOutcomeRecord &outcome);

    /// "-5 willpower".
    FIELD(QString, wpSpentTxt)
};
