/*
 * Turns seven flags, and one for everything, into a test of single cards and into a caption. A
 * flip changes the flags and then takes down the ids of the worn items; the test reads that list,
 * so a change of equipment counts from the next flip on. Caption and test alike treat armor and
 * weapons together as everything.
 */
#include "com/views/gear/CardFilter.h"

#include "com/models/BodyAreas.h"

namespace {

struct Choice
{
    QStringView flagName;
    Field<bool> CardFilter::*flag;
    const char *word;
};

// In the order of the caption.
constexpr std::array<Choice, 7> choices{{
    {u"showArmor", &CardFilter::showArmor, "Armor"},
    {u"showWeapon", &CardFilter::showWeapon, "Weapons"},
    {u"showHardened", &CardFilter::showHardened, "Hardened"},
    {u"showOverpower", &CardFilter::showOverpower, "Overpower"},
    {u"showMarksman", &CardFilter::showMarksman, "Marksman"},
    {u"showSwift", &CardFilter::showSwift, "Swift"},
    {u"showEquipped", &CardFilter::showEquipped, "Equipped"},
}};

} // namespace

void CardFilter::flip(const QString &flagName)
{
    const bool flipsAll = flagName == u"showAll";
    if (flipsAll)
        showAll = !showAll;
    for (const Choice &choice : choices) {
        Field<bool> &flag = this->*choice.flag;
        // With armor on, flipping "showSwift" keeps armor and turns swift on, while "showAll"
        // clears all seven. A flag left on below turns showAll off, so the two never stand
        // together after a flip.
        flag = !flipsAll && (choice.flagName == flagName ? !flag : *flag);
        if (flag)
            showAll = false;
    }

    m_equippedIds.clear();
    for (const BodyArea &area : BodyArea::all())
        m_equippedIds.append(area.worn().id);
}

QString CardFilter::caption() const
{
    if (admitsAll())
        return "All";
    QStringList words;
    for (const Choice &choice : choices) {
        if (this->*choice.flag)
            words.append(choice.word);
    }
    return words.join(", ");
}

bool CardFilter::admits(const ItemCardRecord &card) const
{
    const bool isArmour = card.id.toInt() <= ItemCardRecord::lastArmourCard;
    return admitsAll() || (isArmour ? showArmor : showWeapon)
           || (showHardened && card.spec == u"hardened")
           || (showOverpower && card.spec == u"overpower")
           || (showMarksman && card.spec == u"marksman") || (showSwift && card.spec == u"swift")
           || (showEquipped && m_equippedIds.contains(card.id));
}

#include "moc_CardFilter.cpp"
