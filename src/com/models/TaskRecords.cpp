#include "com/models/TaskRecords.h"

TaskProgress TaskProgress::ofEntry(const QString &entry)
{
    const QStringList fields = entry.split(':');
    return of(toNumber(fields.value(1)), toNumber(fields.value(2)));
}

TaskNeeds::TaskNeeds(const QStringList &reqs)
    : strength(toNumber(reqs.value(0)))
    , quickness(toNumber(reqs.value(1)))
    , fortitude(toNumber(reqs.value(2)))
{
}

TaskRecord::TaskRecord(const CallResult &row)
    : id(row["id"].text())
    , name(row["name"].text())
    , area(row["area"].text())
    , level(row["level"].number())
    , coin_min(row["coin_min"].text())
    , coin_max(row["coin_max"].text())
    , experience(row["experience"].text())
    , willpower(row["willpower"].number())
    , reqs(row["reqs"].list(':'))
{
}

TaskOutcomeRecord::TaskOutcomeRecord(const CallResult &block)
    : id(block["id"].text())
    , name(block["name"].text())
    , progress(TaskProgress::of(block["rank"].number(), block["perc"].number()))
    , coins(block["coins"].text())
    , exp(block["exp"].text())
    , cost(block["cost"].text())
    , reqs(block["reqs"].list(':'))
{
}

TaskDoneReply::TaskDoneReply(const CallResult &reply)
    : gladiator(GladiatorRecord::of(reply))
{
    // A TASK of another kind tells nothing of the task, and would show an empty card.
    if (const CallResult block = reply["TASK"]; block.value().table())
        task.emplace(block);
}
