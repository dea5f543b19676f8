#pragma once

#include "com/views/kit/RowList.h"
#include "com/views/ludus/LudusQuickViewLayout.h"

/// The list of all ludi.
class LudusFindLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LudusFindLayout(QObject *parent);

    CHILD(RowList, moduleLayout)
    CHILD(LudusQuickViewLayout, showView)
    FIELD(bool, isEmpty)
    /// Whether the rows that are built from now on go without their join button.
    bool disableJoins = false;

    void initFind();

private:
    void onFound(const CallResult &reply);
    void showLudus(const LudusChoice &choice);
};
