#pragma once

#include "com/models/Model.h"
#include "com/utils/EventDispatcher.h"
#include "com/utils/Shell.h"

/// The base of every screen, panel and row. The class makes the decisions; its layout,
/// `<Class>Form.qml`, only places things, and is built when the object comes into sight.
class Component : public EventDispatcher
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit Component(QObject *parent);

    FIELD(bool, visible, true)
    FIELD(bool, enabled, true)

signals:
    /// It is about to be deleted, and its members are still whole.
    void leaving();

protected:
    bool event(QEvent *event) override;

    Model &m = Model::instance();
};
