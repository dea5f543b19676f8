#pragma once

#include "com/views/kit/Overlay.h"
#include "com/views/ludus/Chooser.h"

/// Composes a crest from a background and an emblem.
class CrestEditor : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit CrestEditor(QObject *parent);

    CHILD(Chooser, background, "Background", Model::bgLogoArr)
    CHILD(Chooser, emblem, "Emblem", Model::fgLogoArr)
    /// The chosen crest.
    FIELD(QString, ludusLogoBuild)

    /// A name that is not in its table gives the table's first.
    void startAt(const QString &bg, const QString &fg);
    Q_INVOKABLE void editIconDone();
    /// "Fabric red" for "fabric-red".
    Q_INVOKABLE static QString caption(const QString &name);

signals:
    void done();
};
