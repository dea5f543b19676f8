#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How items and their stats are pictured and named, on cards and in lists alike.
class Gear : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static inline const QString armoryTutorial =
        "The Armory is where you purchase weapons and armor for combat. Below you can select to "
        "view either Armor or Weaponry and consider your needs. Each piece of equipment has "
        "different stats that alter how you perfrom in combat.";

    /// The path of an item's picture; empty when the item has none.
    static QString picture(const QString &img);
    static QString smallPicture(const QString &img);
    /// Transparent for a common item.
    static QColor glow(const QString &rarity);

    /// The icon of one of an item's three stats, counted from 0.
    Q_INVOKABLE static QString statIcon(bool isWeapon, int index);
    /// A sum or difference of stats, without the noise of binary fractions.
    Q_INVOKABLE static QString statText(double value);
    Q_INVOKABLE static QString capitalised(const QString &word);
};
