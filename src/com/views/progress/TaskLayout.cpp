/*
 * Fills the panel that a task's row and its result card have in common. Each of the two
 * constructors hands the base class the event, id and cost for the button, sets the texts from its
 * own record and then calls showProgress(). That sets the rank, the bar and the three stat needs,
 * and turns the button off if a need is not met.
 */
#include "com/views/progress/TaskLayout.h"

#include "com/models/rules/Progression.h"

namespace {

constexpr double shortestBar = 5.0 / 69;
constexpr double percentOfShortestBar = 10;

} // namespace

TaskPanel::TaskPanel(QObject *parent, EventKind<TaskChoice> event, const QString &myID,
                     double myCost)
    : Component(parent)
{
    needsStr.setBinding([this] { return reqStr > 0; });
    needsQck.setBinding([this] { return reqQck > 0; });
    needsFort.setBinding([this] { return reqFort > 0; });
    connect(&taskButton, &DynamicSQ::tapped, this, [this, event, myID, myCost] {
        dispatchEvent(event, {myID, myCost});
    });
}

void TaskPanel::showProgress(const TaskProgress &progress, const TaskNeeds &needs)
{
    // A rank above the highest marks a mastered task: it shows the highest rank and a full bar.
    const bool isMastered = progress.rank > rules::highestTaskRank;
    const double percent = isMastered ? 100 : progress.percent;
    rank = std::clamp(toInt(progress.rank), 1, rules::highestTaskRank);
    // Slight progress is drawn longer than it is, so that it can be seen: 3% fills 5/69 of the
    // bar, about 0.07. 0% stays empty, and 10% fills 0.1.
    rankBar = percent > 0 && percent < percentOfShortestBar ? shortestBar : percent / 100;
    rankTxt = "Rank " + toText(rank) + " of 4 (" + toText(percent) + "%)";

    const auto showNeed = [this](double baseNeed, double stat, Field<double> &shown,
                                 Field<QColor> &colour) {
        // The need depends on the clamped rank, so `rank` must be set before this runs.
        const double need = rules::taskNeed(baseNeed, rank);
        // A need of 1 or less becomes 0, which hides it and keeps it from blocking the button.
        shown = need > 1 ? need : 0;
        if (shown > stat) {
            colour = Theme::red;
            taskButton.enabled = false;
        }
    };
    showNeed(needs.strength, m.currentStrength, reqStr, strColor);
    showNeed(needs.quickness, m.currentQuickness, reqQck, qckColor);
    showNeed(needs.fortitude, m.currentFortitude, reqFort, fortColor);
}

TaskLayout::TaskLayout(QObject *parent, const TaskRecord &task, const TaskProgress &progress)
    : TaskPanel(parent, CustomEvent::DO_TASK, task.id, task.willpower)
{
    taskName = task.name;
    coinsTxt = task.coin_min + " - " + task.coin_max + " coins";
    expTxt = m.currentLevel == 0 ? "+8 experience" : '+' + task.experience + " experience";
    // The row shows the cost with the skill applied, while the button carries the plain willpower,
    // because TaskView::doTask() applies the skill itself.
    wpTxt = toText(rules::taskCost(task.willpower, m.skillPoints("sk_ironwill")));
    taskButton._bttnLabel = "DO TASK";
    showProgress(progress, task.reqs);
}

TaskResultsLayout::TaskResultsLayout(QObject *parent, const TaskOutcomeRecord &outcome)
    : TaskPanel(parent, CustomEvent::DO_IT_AGAIN, outcome.id, toNumber(outcome.cost))
{
    taskName = outcome.name;
    coinsTxt = outcome.coins + " coins";
    expTxt = '+' + outcome.exp + " experience";
    wpTxt = outcome.cost;
    wpSpentTxt = "-" + wpTxt + " willpower";
    taskButton._bttnLabel = "DO AGAIN";
    showProgress(outcome.progress, outcome.reqs);
}

#include "moc_TaskLayout.cpp"
