/*
 * Lists the gladiator's titles in a block that opens and closes, and sends the one picked. A row's
 * selectTitle() dispatches CHANGE_TITLE, which the list hears and passes to the server. The reply
 * updates the gladiator, and each row's isBorne binding compares its title with the current one.
 */
#include "com/views/progress/TitleDisplayLayout.h"

#include "com/models/ChangeReply.h"
#include "com/views/kit/ListParts.h"
#include "com/views/kit/Theme.h"

namespace {

// Used both as the title of the first row and as the value sent to the server when that row is
// picked.
const QString noTitle = "NA";

} // namespace

TitleLayout::TitleLayout(QObject *parent, QString title, const QString &caption)
    : Component(parent)
    , myTitle(std::move(title))
{
    lbl = caption;
    // An empty current title counts as `noTitle`, so the first row is marked in either case.
    isBorne.setBinding(
        [this] { return myTitle == (m.currentTitle->isEmpty() ? noTitle : *m.currentTitle); });
}

void TitleLayout::selectTitle()
{
    dispatchEvent(CustomEvent::CHANGE_TITLE, {myTitle});
}

TitleDisplayLayout::TitleDisplayLayout(QObject *parent)
    : Component(parent)
{
    bttn.plusOrMinus.setBinding([this] { return QString(expanded ? "minus" : "plus"); });
    connect(&bttn, &DynamicSQ::tapped, this, &TitleDisplayLayout::expandTitles);
    listen(CustomEvent::CHANGE_TITLE, this, &TitleDisplayLayout::setNewTitle);
    onLoad();
}

void TitleDisplayLayout::onLoad()
{
    moduleLayout2.clear();
    // This row does not depend on titleList, so it is there for a gladiator without titles too.
    moduleLayout2.add<TitleLayout>(noTitle, "Show No Title");
    QSet<QString> listed;
    for (const QString &title : m.titleList->split(':')) {
        if (title.isEmpty() || listed.contains(title))
            return;
        listed.insert(title);
        moduleLayout2.add<TitleLayout>(title, title);
    }
    moduleLayout2.add<StubBlock>(Theme::gap);
}

void TitleDisplayLayout::expandTitles()
{
    expanded = !expanded;
}

void TitleDisplayLayout::setNewTitle(const TitleChoice &choice)
{
    CN.once(this, &TitleDisplayLayout::onsetNewTitle);
    CN.sendCall(remote::setNewTitle, m.gladiatorName, choice.title);
}

void TitleDisplayLayout::onsetNewTitle(const CallResult &reply)
{
    m.updateGladiator(ChangeReply::of(reply).gladiator, true);
}

#include "moc_TitleDisplayLayout.cpp"
