#include "com/models/ShopItemRecord.h"

ShopItemRecord::ShopItemRecord(const CallResult &entry)
    : row(entry)
    , id(row["id"].text())
    , name(row["name"].text())
    , img(row["img"].text())
    , section(row["section"].text())
    , area(row["area"].text())
    , type(row["type"].text())
    , lvl(row["lvl"].text())
    , cost(row["cost"].number())
    , rarity(knownRarity(row["rarity"].text()))
    , req_qck(row["req_qck"].number())
    , req_str(row["req_str"].number())
    , armorStats{row["armor_deflection"].text(), row["armor_protection"].text(),
                 row["armor_weight"].text()}
    , weaponStats{row["weapon_damage"].text(), row["weapon_precision"].text(),
                  row["weapon_parry"].text()}
{
}

QString ShopItemRecord::trait() const
{
    static const QHash<QString, QString> byType{{"two-hand", "OVERPOWER"},
                                                {"ranged", "MARKSMAN"},
                                                {"thrown", "MARKSMAN"},
                                                {"net", "*MARKSMAN"}};
    return area == u"shield" ? "HARDENED" : byType.value(type);
}
