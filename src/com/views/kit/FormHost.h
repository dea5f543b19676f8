#pragma once

#include "com/views/kit/Component.h"

#include <QPointer>
#include <QQuickItem>

/// Shows a component through the layout named after its class, which it builds when the host is
/// first visible. A host that is given a width or height passes it on; else it takes the layout's.
class FormHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Component *view READ view WRITE setView NOTIFY viewChanged)
public:
    using QQuickItem::QQuickItem;

    Component *view() const { return m_view; }
    void setView(Component *view);

signals:
    void viewChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void build();
    void dropForm();
    void passSizeOn();

    QPointer<Component> m_view;
    QPointer<QQuickItem> m_form;
};
