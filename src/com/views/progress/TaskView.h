#pragma once

#include "com/models/TaskRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/ads/OfferNetworkAdapter.h"
#include "com/views/kit/BannerButton.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/Screen.h"

/// The Tasks screen, where willpower is spent for coin and experience.
class TaskView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit TaskView(QObject *parent);

    CHILD(BannerButton, ludusBttn, "Ludus", true)
    CHILD(BannerButton, pozzuloiBttn, "Pozzuloi")
    CHILD(BannerButton, pompeiiBttn, "Pompeii")
    CHILD(BannerButton, capuaBttn, "Capua")
    CHILD(BannerButton, romeBttn, "Rome")
    CHILD(RowList, moduleLayout)
    FIELD(QString, locationPicture, "location_1")
    FIELD(bool, isLocationEmpty)

    void creationComplete() override;

private:
    void refreshTasks();
    void callSettings();
    void onNode(const CallResult &reply);
    void loadTasks();
    void showOutcome(const TaskOutcomeRecord &outcome);
    void doTask(const TaskChoice &task);
    void onNodeDoTask(const CallResult &reply);

    CallNode CN{this};
    OfferNetworkAdapter offerAdapter{this};
    QString currentTaskScreen = "Ludus";
    CallResult tasksObj;
    /// The outcome that the next build of the list shows as a card.
    std::optional<TaskOutcomeRecord> taskReturned;
    /// The progress that the rows show, and whether a task's reply was lost on its way.
    QString shownProgress;
    bool isProgressStale = false;
};
