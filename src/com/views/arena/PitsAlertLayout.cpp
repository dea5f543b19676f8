/*
 * Fills the alert from texts that are already formatted; a count of "0" gives an empty label,
 * while the fame label is set whatever the fame is.
 */
#include "com/views/arena/PitsAlertLayout.h"

void PitsAlertLayout::open(const QString &kind, const QString &text, const QString &random,
                           const QString &rare, const QString &epic, const QString &fame)
{
    const auto label = [](const QString &count, const char *unit) {
        return count == u"0" ? QString() : count + unit;
    };
    isWin = kind == u"win";
    desc = text;
    fLbl = fame + " fame";
    cLbl = label(random, " Random");
    rLbl = label(rare, " Rare");
    eLbl = label(epic, " Epic");
}

#include "moc_PitsAlertLayout.cpp"
