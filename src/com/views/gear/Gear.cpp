/*
 * Turns an item's raw values into picture paths, colours and texts, with no state of its own.
 * Values it does not know give an empty or transparent result.
 */
#include "com/views/gear/Gear.h"

QString Gear::picture(const QString &img)
{
    return img.isEmpty() ? img : "assets/images/qd/eq/" + img;
}

QString Gear::smallPicture(const QString &img)
{
    return img.isEmpty() ? img : "assets/images/qd/eq_small/" + img;
}

QColor Gear::glow(const QString &rarity)
{
    static const QHash<QString, QRgb> glows{
        {"unco", 0xCC7AE256}, {"rare", 0xCCE77A32}, {"epic", 0xCCE732D4}};
    // An unlisted rarity yields 0, whose alpha is 0 too. fromRgba() keeps the alpha, which the
    // plain QColor constructor would ignore.
    return QColor::fromRgba(glows.value(rarity));
}

QString Gear::statIcon(bool isWeapon, int index)
{
    static const QStringList weapon{"icon_damage", "icon_precision", "icon_parry"};
    static const QStringList armour{"icon_deflection", "icon_protection", "icon_weight"};
    return (isWeapon ? weapon : armour).value(index);
}

QString Gear::statText(double value)
{
    constexpr double precision = 1e6;
    // Six decimals are kept, so 0.1 + 0.2 becomes 0.3.
    return std::isfinite(value) ? toText(std::round(value * precision) / precision) : "-";
}

QString Gear::capitalised(const QString &word)
{
    return word.left(1).toUpper() + word.mid(1);
}

#include "moc_Gear.cpp"
