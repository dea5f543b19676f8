#pragma once

#include "com/models/LudusRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/TextField.h"
#include "com/views/ludus/CrestEditor.h"

/// The form in which an officer changes the description, message, recruitment and crest.
class LudusEditor : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LudusEditor(QObject *parent);

    CHILD(TextField, detailsField)
    CHILD(TextField, dailyField)
    CHILD(Chooser, recruitment, "Recruitment", Model::recruitMethodArr)
    CHILD(CrestEditor, editIconGroup)

    void load(const LudusDetailsRecord &ludus);
    /// Opens the crest editor on the stored crest, whatever was chosen before.
    Q_INVOKABLE void editIcon();
    Q_INVOKABLE void saveEdits();
    Q_INVOKABLE void cancel() { visible = false; }

signals:
    void crestChosen(const QString &crest);

private:
    void onSaved(const CallResult &reply);

    LudusDetailsRecord m_stored;
    CallNode CN{this};
};
