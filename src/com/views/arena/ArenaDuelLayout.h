#pragma once

#include "com/views/kit/Component.h"

/// The banner that asks for a duel against whomever the server picks.
class ArenaDuelLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    Q_INVOKABLE void initAttack() { dispatchEvent(CustomEvent::INIT_COMBAT, {"---"}); }
};
