#pragma once

#include "com/models/GladiatorRecord.h"
#include "com/utils/CallResult.h"

#include <optional>

/// How far the gladiator has come in one task.
struct TaskProgress
{
    double rank = 1; ///< From 1; above 4 once the last rank is mastered.
    double percent = 0;

    static TaskProgress of(double rank, double percent) { return {rank > 0 ? rank : 1, percent}; }
    /// From an entry of the gladiator's task list, "id:rank:percent".
    static TaskProgress ofEntry(const QString &entry);

    bool isJustMastered() const { return rank >= 2 && rank <= 5 && percent == 0; }
};

/// What a task asks of the stats at its first rank.
struct TaskNeeds
{
    explicit TaskNeeds(const QStringList &reqs);

    double strength;
    double quickness;
    double fortitude;
};

/// A row of the TASKS block.
struct TaskRecord
{
    explicit TaskRecord(const CallResult &row);

    QString id;
    QString name;
    QString area;
    double level;
    QString coin_min;
    QString coin_max;
    QString experience;
    double willpower;
    TaskNeeds reqs;
};

/// The TASK block: how the task just done turned out.
struct TaskOutcomeRecord
{
    explicit TaskOutcomeRecord(const CallResult &block);

    QString id;
    QString name;
    TaskProgress progress;
    QString coins;
    QString exp;
    /// The willpower it took, as the server wrote it.
    QString cost;
    TaskNeeds reqs;
};

/// The reply to a task done: the gladiator, and the TASK block unless the server gave none.
struct TaskDoneReply
{
    explicit TaskDoneReply(const CallResult &reply);

    GladiatorRecord gladiator;
    std::optional<TaskOutcomeRecord> task;
};
