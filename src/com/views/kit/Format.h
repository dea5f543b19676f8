#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How figures are written for the player.
class Format : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// "12,500"; from ten million on "12.5M" and the like; "-" for what is no number.
    Q_INVOKABLE static QString amount(double number);
    /// For a narrow place: as `amount`, but "123K" from a hundred thousand and "1.2M" from a
    /// million.
    Q_INVOKABLE static QString brief(double number);
    /// A combat value as the server writes it, "19.6"; from a thousand on as `brief`, whole.
    Q_INVOKABLE static QString value(const QString &text);
    /// A place in the rankings after its `sign`; "-" for a gladiator who has none.
    Q_INVOKABLE static QString rank(double place, const QString &sign = {});
    /// "12 / 40", both as `amount`.
    static QString outOf(double part, double whole);
};
