#pragma once

#include "com/views/kit/Component.h"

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

    void follow(ScreenId screen);
    Q_INVOKABLE void clicked(int tab);
};
