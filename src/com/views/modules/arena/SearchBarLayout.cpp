/*
 * Looks up a gladiator by name and opens the result. The field holds its hint as ordinary text,
 * which onFocusChanged() takes out and puts back. Accepting the text runs searchFor(), and
 * onFound() shows the gladiator or an alert.
 */
#include "com/views/modules/arena/SearchBarLayout.h"

namespace {

const QString hint = "Search for a Gladiator";

} // namespace

SearchBarLayout::SearchBarLayout(QObject *parent)
    : Component(parent)
{
    searchfield.text = hint;
    connect(&searchfield, &TextField::focusChanged, this, &SearchBarLayout::onFocusChanged);
    connect(&searchfield, &TextField::accepted, this, &SearchBarLayout::searchFor);
}

void SearchBarLayout::onFocusChanged(bool hasFocus)
{
    // Only the exact hint is cleared, so a name typed earlier survives a return to the field.
    if (hasFocus && *searchfield.text == hint)
        searchfield.text = "";
    else if (!hasFocus && searchfield.text->isEmpty())
        searchfield.text = hint;
}

void SearchBarLayout::searchFor()
{
    if (searchfield.text->isEmpty() || *searchfield.text == u" ")
        return;
    CN.once(this, &SearchBarLayout::onFound);
    CN.sendCall(remote::getGladiatorData, searchfield.text);
}

void SearchBarLayout::onFound(const CallResult &record)
{
    const QString name = record["upd_name"].text();
    if (name.isEmpty()) {
        shell().showAlert("Gladiator Not Found", "The Gladiator you seek is not of these lands...");
        return;
    }
    // Placed in the model before showEnemy() is called, so the record is there from the start.
    m.holdViewEnemyObj = record;
    m.holdViewEnemy = true;
    shell().showEnemy(name);
}

#include "moc_SearchBarLayout.cpp"
