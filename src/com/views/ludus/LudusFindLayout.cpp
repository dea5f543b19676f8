/*
 * Lists the ludi that the server returns and shows a chosen one in a quick view. initFind() sends
 * the request, onFound() rebuilds the rows from the reply, and a VIEW_LUDUS event brings
 * showLudus() the ludus to open.
 */
#include "com/views/ludus/LudusFindLayout.h"
#include "com/models/Rows.h"

#include "com/views/kit/ListParts.h"
#include "com/views/ludus/LudusResultsLayout.h"

LudusFindLayout::LudusFindLayout(QObject *parent)
    : Component(parent)
{
    listen(CustomEvent::VIEW_LUDUS, this, &LudusFindLayout::showLudus);
}

void LudusFindLayout::initFind()
{
    CallNode &node = CallNode::fresh(this);
    node.once(this, &LudusFindLayout::onFound);
    node.sendCall(remote::ludusFind);
}

void LudusFindLayout::onFound(const CallResult &reply)
{
    moduleLayout.clear();
    for (const LudusListRecord &ludus : rowsOf<LudusListRecord>(reply))
        moduleLayout.add<LudusResultsLayout>(ludus, !disableJoins);
    // Counted before the stub is added, which would otherwise make an empty list count as one row.
    isEmpty = moduleLayout.count() == 0;
    moduleLayout.add<StubBlock>();
}

void LudusFindLayout::showLudus(const LudusChoice &choice)
{
    showView.onReload(choice.ludus);
    showView.visible = true;
}

#include "moc_LudusFindLayout.cpp"
