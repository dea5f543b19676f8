#pragma once

#include "com/views/kit/RowList.h"

/// One tab of the bar: its name, its picture, and whether its screen is on show.
class NavTab : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    NavTab(QObject *parent, const QString &name, const Field<int> &current, int index);

    FIELD(QString, caption)
    FIELD(QString, icon)
    FIELD(bool, selected)
    FIELD(QColor, captionColor)
};

/// The five tabs at the foot of the game.
class tabNavigationBar : public Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TabNavigationBar)
    QML_UNCREATABLE("The shell makes it.")
public:
    explicit tabNavigationBar(QObject *parent);

    /// The tab whose screen is on show, or -1.
    FIELD(int, current, -1)
    /// The Capital's screen, which covers the whole background, is on show.
    FIELD(bool, onCapital)
    CHILD(RowList, tabs)

    void follow(ScreenId screen);
    Q_INVOKABLE void clicked(int tab);
};
