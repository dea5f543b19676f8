/*
 * Lists the tasks and carries them out. completeTask makes its checks first, on level, stats and
 * willpower, and only then takes the willpower, pays coins and experience and moves the task's
 * rank on through advanceRank. Progress is kept for each task on the gladiator, and a higher rank
 * asks for higher stats. taskRows serves the list for a given level and changes nothing.
 */
#include "server/features/Growth.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

#include <array>

namespace server {
namespace {

constexpr int statPointsPerRank = 2;
constexpr std::array<int, rules::highestTaskRank> percentPerCompletion{20, 10, 8, 5};

QString needsText(const Stats &needs)
{
    return tuple(needs.strength, needs.quickness, needs.fortitude);
}

// Each of the three stats has to reach its own need at this rank; a surplus in one does not make
// up for another.
bool meetsNeeds(const Stats &stats, const Stats &needs, int rank)
{
    const auto meets = [&](Amount Stats::*stat) {
        return double(stats.*stat) >= rules::taskNeed(double(needs.*stat), rank);
    };
    return meets(&Stats::strength) && meets(&Stats::quickness) && meets(&Stats::fortitude);
}

void advanceRank(Gladiator &gladiator, TaskProgress &progress)
{
    // The game takes 0 percent for a rank just mastered, so the last one must not stay there.
    if (progress.rank > rules::highestTaskRank) {
        progress.percent = 100;
        return;
    }
    // Rank 1 takes five completions at 20 percent each, rank 2 takes ten. At rank 3 the thirteenth
    // brings 104, and the 4 left over are dropped as the next rank starts from 0. The rank must be
    // at least 1, as it is used as an index.
    progress.percent += percentPerCompletion.at(progress.rank - 1);
    if (progress.percent >= 100) {
        progress = {.rank = progress.rank + 1, .percent = 0};
        gladiator.statPoints += statPointsPerRank;
        ++gladiator.satchelsOwed;
    }
}

Record completeTask(Call &call, Gladiator &gladiator, const QString &id)
{
    const Task *task = findBy(content().tasks, &Task::id, id.toInt());
    require(task && task->level <= levelOf(gladiator), "That task is not open to you.");
    // A reference, so the rank tested here is the one before this completion, while the record
    // below shows rank and percent as advanceRank leaves them.
    TaskProgress &progress = gladiator.tasks[task->id];
    require(meetsNeeds(gladiator.stats, task->needs, progress.rank),
            "You must train before you attempt that task.");
    const auto cost =
        Amount(rules::taskCost(task->willpower, gladiator.skills.value("sk_ironwill")));
    require(gladiator.willpower.value >= cost, "You lack the willpower for that task.");

    // The task's own range is drawn first and then raised by the gladiator's effects, and the
    // raised sum is both paid and reported.
    const Amount coins = raisedBy(call.dice.between(task->coinMin, task->coinMax),
                                  effectsOn(call.world, gladiator)[Effect::TaskCoin]);
    // Takes the cost as lowered by the skill, the same figure that was checked above, so willpower
    // cannot fall below zero.
    gladiator.willpower.value -= cost;
    gladiator.coins += coins;
    gladiator.experience += task->experience;
    ++gladiator.tally.tasks;
    advanceRank(gladiator, progress);
    awardTitles(gladiator);

    const Record done{
        {"id", task->id},
        {"name", task->name},
        {"rank", progress.rank},
        {"perc", progress.percent},
        {"coins", coins},
        {"exp", task->experience},
        // Before the skill, which the game applies itself when the task is repeated.
        {"cost", task->willpower},
        {"reqs", needsText(task->needs)},
    };
    return accepted(call, gladiator, {{"TASK", done}});
}

Rows listTasks(Call &, Amount level)
{
    return taskRows(level);
}

} // namespace

Rows taskRows(Amount level)
{
    Rows rows;
    // Stops at the first task above the level, so the tasks in the content must be sorted by
    // level; one placed out of order would hide those after it.
    for (const Task &task : content().tasks) {
        if (task.level > level)
            break;
        rows.append(Record{
            {"id", task.id},
            {"name", task.name},
            {"area", task.area},
            {"level", task.level},
            {"coin_min", task.coinMin},
            {"coin_max", task.coinMax},
            {"experience", task.experience},
            {"willpower", task.willpower},
            {"reqs", needsText(task.needs)},
        });
    }
    return rows;
}

Procedures taskProcedures()
{
    return {
        {"getTasks_2", listTasks},
        {"completeTask_2", completeTask, Nonce::Last},
    };
}

} // namespace server
