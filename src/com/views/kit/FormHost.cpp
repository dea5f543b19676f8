#include "com/views/kit/FormHost.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

QUrl formOf(const QMetaObject *type)
{
    return QString("qrc:/Zeva/%1Form.qml").arg(type->className());
}

/// The layout of the object's class, or else of its nearest base. The engine keeps each compiled.
QQmlComponent &layoutOf(const QObject &view, QQmlEngine &engine)
{
    const QMetaObject *type = view.metaObject();
    const QString name = type->className();
    auto *layout = engine.findChild<QQmlComponent *>(name, Qt::FindDirectChildrenOnly);
    if (!layout) {
        while (type->superClass() && !QFile::exists(':' + formOf(type).path()))
            type = type->superClass();
        layout = new QQmlComponent(&engine, formOf(type), &engine);
        layout->setObjectName(name);
    }
    return *layout;
}

} // namespace

void FormHost::setView(Component *view)
{
    if (view == m_view && view)
        return;
    dropForm();
    m_view = view;
    build();
    emit viewChanged();
}

void FormHost::componentComplete()
{
    QQuickItem::componentComplete();
    build();
}

void FormHost::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    passSizeOn();
}

void FormHost::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        build();
}

void FormHost::build()
{
    // A hidden host turns visible as a repeater lets go of it, when it has no engine any more.
    if (m_form || !m_view || !isComponentComplete() || !isVisible() || !qmlEngine(this))
        return;
    QQmlEngine &engine = *qmlEngine(this);
    QQmlComponent &layout = layoutOf(*m_view, engine);
    m_form = qobject_cast<QQuickItem *>(layout.beginCreate(engine.rootContext()));
    if (!m_form) {
        qWarning().noquote() << "No layout for" << layout.objectName() << layout.errorString();
        return;
    }
    m_form->setParent(this);
    m_form->setParentItem(this);
    layout.setInitialProperties(m_form, {{"view", QVariant::fromValue(m_view.data())}});
    passSizeOn();
    layout.completeCreate();
    // Lists delete their delegates late, and a layout must not outlive the object that it shows.
    connect(m_view, &Component::leaving, m_form, [form = m_form.data()] { delete form; });

    const auto takeSize = [this] {
        setImplicitSize(m_form->implicitWidth(), m_form->implicitHeight());
    };
    connect(m_form, &QQuickItem::implicitWidthChanged, this, takeSize);
    connect(m_form, &QQuickItem::implicitHeightChanged, this, takeSize);
    takeSize();
}

void FormHost::dropForm()
{
    QQuickItem *form = std::exchange(m_form, nullptr);
    if (!form)
        return;
    form->disconnect(this);
    form->setParentItem(nullptr);
    // The tap that replaces a layout is often still being handled inside it.
    form->deleteLater();
}

void FormHost::passSizeOn()
{
    if (m_form && widthValid())
        m_form->setWidth(width());
    if (m_form && heightValid())
        m_form->setHeight(height());
}

#include "moc_FormHost.cpp"
