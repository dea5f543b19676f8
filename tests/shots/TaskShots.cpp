/*
 * Shoots the tasks, their results, the wait for a slow server and the satchels that reward a
 * finished task.
 */
#include "support/GameTest.h"

namespace {

using TaskShots = GameTest;

TEST_F(TaskShots, Tasks)
{
    startAs(6, [](server::Gladiator &gladiator) {
        // Two tasks at different ranks, one nearly half done and one barely begun.
        gladiator.tasks[1] = {.rank = 2, .percent = 45};
        gladiator.tasks[2] = {.rank = 4, .percent = 5};
    });
    open("TaskView");
    shoot("TaskView");
    tap("DO TASK");
    shoot("TaskResultsLayout");
    tap("Rome");
    shoot("TaskView_empty");
}

TEST_F(TaskShots, ATaskThatWaitsForTheServer)
{
    startAs(6);
    open("TaskView");
    // Held only after the view has loaded, so that the task's reply is the one that is missing. It
    // is never released, and the player leaves for the capital with the task still waiting.
    net.holding = true;
    tap("DO TASK");
    shoot("TaskView_loading");
    pass(10s);
    shoot("TaskView_waiting");
    tap("CAPITAL");
    shoot("HomeView_taskWaiting");
}

TEST_F(TaskShots, Satchels)
{
    // At 99 percent, a single tap completes the rank and brings up the chest.
    startAs(6,
            [](server::Gladiator &gladiator) { gladiator.tasks[1] = {.rank = 1, .percent = 99}; });
    open("TaskView");
    tap("DO TASK");
    shoot("RewardsChestLayout");
    tap("Satchel 2");
    tap("Satchel 7");
    // Gives the picked satchels a second to open before the shot.
    pass(1s);
    shoot("RewardsChestLayout_picked");
}

} // namespace
