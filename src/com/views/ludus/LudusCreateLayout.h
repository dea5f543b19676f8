/*
 * Declares the form for a new ludus: text fields, choosers and a crest editor, whose values
 * createLudus() gathers into one remote call that onCreateLudus() answers.
 */
#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/TextField.h"
#include "com/views/ludus/CrestEditor.h"

/// The form that founds a ludus.
class LudusCreateLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LudusCreateLayout(QObject *parent);

    CHILD(TextField, ludusName)
    CHILD(TextField, detailsField)
    CHILD(Chooser, recruitment, "Recruitment", Model::recruitMethodArr)
    CHILD(Chooser, offensivePerk, "Offensive Perk", m.offensiveStyleArr()[0])
    CHILD(Chooser, defensivePerk, "Defensive Perk", m.defensiveStyleArr()[0])
    CHILD(CrestEditor, editIconGroup)

    Q_INVOKABLE void editIcon() { editIconGroup.visible = true; }
    // Sends nothing when the tokens do not cover the cost or the name is missing; an alert says
    // which.
    Q_INVOKABLE void createLudus();

private:
    void onCreateLudus(const CallResult &reply);

    CallNode CN{this};
};
