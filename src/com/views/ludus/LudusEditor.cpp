/*
 * Edits a copy of a ludus record and sends the changes to the server. load() has to come first: it
 * fills the fields and keeps the record whose name saveEdits() sends and whose crest editIcon()
 * starts from.
 */
#include "com/views/ludus/LudusEditor.h"

LudusEditor::LudusEditor(QObject *parent)
    : Overlay(parent)
{
    // The crest is read from the editor at the moment it reports done.
    connect(&editIconGroup, &CrestEditor::done, this,
            [this] { emit crestChosen(editIconGroup.ludusLogoBuild); });
}

void LudusEditor::load(const LudusDetailsRecord &ludus)
{
    m_stored = ludus;
    detailsField.text = ludus.desc;
    dailyField.text = ludus.ludus_msg;
    recruitment.index = ludus.recruitment;
    editIconGroup.startAt(ludus.bg, ludus.fg);
}

void LudusEditor::editIcon()
{
    editIconGroup.startAt(m_stored.bg, m_stored.fg);
    editIconGroup.visible = true;
}

void LudusEditor::saveEdits()
{
    // The new crest is announced to listeners and the shell at once, before the server has
    // answered.
    emit crestChosen(editIconGroup.ludusLogoBuild);
    shell().updateLogo(editIconGroup.ludusLogoBuild);
    CN.once(this, &LudusEditor::onSaved);
    // The emblem goes before the background on the wire.
    CN.sendCall(remote::ludusUpdate, m.gladiatorName, m_stored.name, detailsField.text,
                *recruitment.index, editIconGroup.emblem.title, editIconGroup.background.title,
                dailyField.text);
}

void LudusEditor::onSaved(const CallResult & /*reply*/)
{
    shell().goTo(ScreenId::LudusView);
}

#include "moc_LudusEditor.cpp"
