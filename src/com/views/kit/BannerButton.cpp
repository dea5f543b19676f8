/*
 * Keeps one banner button lit at a time by way of an event that all of them hear.
 */
#include "com/views/kit/BannerButton.h"

BannerButton::BannerButton(QObject *parent, const QString &label, bool selectedAtFirst)
    : Component(parent)
    , m_followStart(startSelected.addNotifier([this] { isSelected = startSelected; }))
{
    displayText = label;
    // The notifier is already in place, so setting true here also sets isSelected.
    startSelected = selectedAtFirst;
    m.listen(CustomEvent::RESET_BUTTONS, this, [this] { isSelected = false; });
}

void BannerButton::selected()
{
    // The reset must come first, since it clears this button too.
    m.resetButtons();
    isSelected = true;
}

void BannerButton::tap()
{
    if (!enabled)
        return;
    selected();
    emit tapped();
}

#include "moc_BannerButton.cpp"
