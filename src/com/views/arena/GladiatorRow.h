#pragma once

#include "com/models/ArenaRecords.h"
#include "com/views/kit/Component.h"
#include "com/views/kit/DynamicHEAD.h"
#include "com/views/kit/Theme.h"

/// The name of a gladiator whom the player has marked.
inline constexpr QRgb markedColor = 0xC20000;

/// A row from which a gladiator is attacked, and their profile or ludus opened.
class GladiatorRow : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    FIELD(QString, myName)
    FIELD(QString, gladiatorname)
    FIELD(QColor, nameColor, Theme::gold)
    FIELD(QString, lvlTxt)
    FIELD(QString, ludus)
    /// Empty for no crest.
    FIELD(QString, ludusLogo)
    FIELD(bool, hasCrest)
    /// The level, and the ludus where there is one.
    FIELD(QString, levelLine)
    FIELD(bool, canAttack, true)
    CHILD(DynamicHEAD, head)

    Q_INVOKABLE virtual void initAttack() = 0;
    Q_INVOKABLE void view();
    Q_INVOKABLE void initFind();

protected:
    GladiatorRow(QObject *parent, const ListedGladiator &gladiator);
};

/// Fetches a ludus and shows it.
void visitLudus(QObject *owner, const QString &ludus);
