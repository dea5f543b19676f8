#pragma once

#include "com/views/kit/Component.h"

/// A tab within a screen. A tap makes it the one selected banner button of the whole game.
class BannerButton : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    BannerButton(QObject *parent, const QString &label, bool selectedAtFirst = false);

    FIELD(QString, displayText)
    /// Changing it switches the look; a tap leaves it as it is.
    FIELD(bool, startSelected)
    FIELD(bool, isSelected)
    /// The count on its badge.
    FIELD(double, cnt)

    /// Selects it, without telling the screen.
    void selected();
    Q_INVOKABLE void tap();

signals:
    void tapped();

private:
    QPropertyNotifier m_followStart;
};
