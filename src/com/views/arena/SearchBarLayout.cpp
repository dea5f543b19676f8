/*
 * Looks up the typed name and opens the profile of the gladiator found, or shows an alert when the
 * reply has no name.
 */
#include "com/views/arena/SearchBarLayout.h"

SearchBarLayout::SearchBarLayout(QObject *parent)
    : Component(parent)
{
    searchfield.promptWith("Search for a Gladiator");
    connect(&searchfield, &TextField::accepted, this, &SearchBarLayout::searchFor);
}

void SearchBarLayout::searchFor()
{
    if (searchfield.text->isEmpty() || *searchfield.text == u" ")
        return;
    CN.once(this, &SearchBarLayout::onFound);
    CN.sendCall(remote::getGladiatorData, searchfield.text);
}

void SearchBarLayout::onFound(const CallResult &reply)
{
    const GladiatorRecord record(reply);
    if (record.name.isEmpty()) {
        shell().showAlert("Gladiator Not Found", "The Gladiator you seek is not of these lands...");
        return;
    }
    // Held before the profile opens, because ViewEnemyLayout::reload() fills itself from a held
    // record instead of asking the server again.
    m.holdViewEnemyRecord(record);
    shell().showEnemy(record.name);
}

#include "moc_SearchBarLayout.cpp"
