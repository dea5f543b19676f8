/*
 * Lists the tasks of the chosen location and carries them out. loadTasks() rebuilds the whole list
 * from tasksObj and the progress in m.tasksList, after a tab is tapped or new data has come. A
 * chosen task goes from doTask() to the server and back to onNodeDoTask(), which updates the
 * gladiator, keeps the outcome in taskReturned and calls refreshTasks(). That fetches the task
 * definitions again only if m.updateTasks() returns true.
 */
#include "com/views/progress/TaskView.h"

#include "com/models/Rows.h"
#include "com/models/rules/Progression.h"
#include "com/views/kit/ListParts.h"
#include "com/views/progress/TaskLayout.h"

TaskView::TaskView(QObject *parent)
    : Screen(parent)
{
    int number = 0;
    for (BannerButton *tab : {&ludusBttn, &pozzuloiBttn, &pompeiiBttn, &capuaBttn, &romeBttn}) {
        // The number is raised as each lambda is made, so every tab keeps its own: 1 for Ludus, up
        // to 5 for Rome.
        connect(tab, &BannerButton::tapped, this, [this, tab, number = ++number] {
            // The text on the tab is also the key that loadTasks() compares with a task's area.
            currentTaskScreen = tab->displayText;
            locationPicture = "location_" + QString::number(number);
            loadTasks();
        });
    }
    listen(CustomEvent::DO_TASK, this, &TaskView::doTask);
    listen(CustomEvent::DO_IT_AGAIN, this, &TaskView::doTask);
    // The server had the task already and its reply was lost: the rows show its progress once
    // the figures have come afresh.
    connect(&CN, &CallNode::unanswered, this, [this] { isProgressStale = true; });
    m.listen(CustomEvent::STATUS_UPDATE, this, [this] {
        // An update that brings no new progress leaves the flag set, so that the rows are still
        // rebuilt when the figures do change.
        if (isProgressStale && *m.tasksList != shownProgress) {
            isProgressStale = false;
            loadTasks();
        }
    });
    offerAdapter.serveSatchels();
}

void TaskView::creationComplete()
{
    shell().log("TASKS: Screen Created");
    offerTutorial("task", "In the every day life of a Gladiator, you just did not practice upon "
                          "the sands, but also you performed daily tasks for your Ludus. Not only "
                          "do tasks give you experience, they also sway your alignment.");
    tasksObj = m.tasksObj();
    refreshTasks();
}

void TaskView::refreshTasks()
{
    if (m.updateTasks())
        callSettings();
    else
        loadTasks();
}

void TaskView::callSettings()
{
    shell().log("TASKS: Get Tasks from Database");
    // The listing has a node apart from CN, because an unanswered CN marks the progress as stale.
    CallNode &node = CallNode::fresh(this);
    node.once(this, &TaskView::onNode);
    // A gladiator of level 0 asks with level 1.
    node.sendCall(remote::getTasks, std::max(*m.currentLevel, 1.0));
}

void TaskView::onNode(const CallResult &reply)
{
    shell().log("TASKS: Tasks Returned from Database");
    m.cache(Model::Block::Tasks, reply);
    tasksObj = reply;
    loadTasks();
}

void TaskView::loadTasks()
{
    shell().log("TASKS: Loading Tasks");
    moduleLayout.clear();
    moduleLayout.add<StubBlock>(5);
    // Taking the outcome out shows its card for one build only. The next tab tap lists that task
    // as a plain row again.
    const auto outcome = std::exchange(taskReturned, {});
    if (outcome)
        showOutcome(*outcome);

    // The tasks come in the order of their levels, and the progress entries in that of the tasks.
    const QList<TaskRecord> tasks = rowsOf<TaskRecord>(tasksObj);
    shownProgress = m.tasksList;
    const QStringList progress = splitList(shownProgress);
    // The index ties a task to its progress entry, so tasks must be filtered inside the loop and
    // not beforehand. value() gives an empty entry where the progress list is shorter.
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const TaskRecord &task = tasks[i];
        // With tasks of levels 1, 2 and 4 and a gladiator of level 3, the loop ends at the third
        // task.
        if (task.level > m.currentLevel)
            break;
        // The task just done is left out, as its card already stands at the top.
        if (task.area == currentTaskScreen && !(outcome && outcome->name == task.name))
            moduleLayout.add<TaskLayout>(task, TaskProgress::ofEntry(progress.value(i)));
    }
    isLocationEmpty = moduleLayout.rowsOf<TaskPanel>().isEmpty();
    moduleLayout.add<StubBlock>();
}

void TaskView::showOutcome(const TaskOutcomeRecord &outcome)
{
    shell().log("TASKS: Showing Task Completed Field");
    if (outcome.progress.isJustMastered())
        shell().showRewards("You have been rewarded with 2 Stat Points and also 2 Rewards below!",
                            "tasks", "RANK MASTERED");
    moduleLayout.add<TaskResultsLayout>(outcome);
}

void TaskView::doTask(const TaskChoice &task)
{
    if (m.currentWillpower < rules::taskCost(task.cost, m.skillPoints("sk_ironwill"))) {
        shell().showCustomize("willpower");
        return;
    }
    CN.once(this, &TaskView::onNodeDoTask);
    CN.sendCall(remote::completeTask, m.gladiatorName, task.id, m.getHash());
}

void TaskView::onNodeDoTask(const CallResult &reply)
{
    shell().log("TASKS: Task was success!");
    TaskDoneReply done(reply);
    // This must come before refreshTasks(), since the rebuilt list reads the level and the
    // progress from the model.
    m.updateGladiator(done.gladiator, true);
    if (done.task)
        taskReturned = std::move(done.task);
    refreshTasks();
}

#include "moc_TaskView.cpp"
