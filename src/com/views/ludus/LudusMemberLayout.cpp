/*
 * Builds the member rows of a ludus, with role, figures and a small portrait. MemberList asks the
 * ludus for the role that goes with a member's name and passes it to the row, which takes its
 * label and colour from a table.
 */
#include "com/views/ludus/LudusMemberLayout.h"

#include "com/views/kit/Format.h"
#include "com/views/kit/ListParts.h"
#include "com/views/kit/Theme.h"

namespace {

struct RoleLook
{
    const char *label;
    QColor colour;
};

// Indexed by the LudusRole cast to int, so the entries must keep the order of that enum.
constexpr RoleLook roleLooks[] = {
    {"Lanista", Theme::orange},
    {"Elder", Theme::blue},
    {"Member", Theme::muted},
};

constexpr int portraitY = -10;
constexpr double portraitScale = 0.09;

} // namespace

LudusMemberLayout::LudusMemberLayout(QObject *parent, const LudusMemberRecord &member,
                                     LudusRole role)
    : Component(parent)
{
    gladiatorname = member.name;
    ludusrank = roleLooks[int(role)].label;
    ludusrankColor = roleLooks[int(role)].colour;
    fameLbl = member.fame;
    donations = member.donations;
    rank = member.rank;
    rankTxt = "#" + Format::amount(rank);
    viewName = "View " + gladiatorname;

    head.myY = portraitY;
    head.myS = portraitScale;
    // useCharData is true only on the row that bears the player's own name.
    head.show({.name = member.name,
               .gladiatorClass = member.clss,
               .avatar = member.avatar,
               .gender = member.gender,
               .useCharData = member.name == *m.gladiatorName});
}

void LudusMemberLayout::view()
{
    shell().showEnemy(gladiatorname);
}

void MemberList::showMembers(const LudusDetailsRecord &ludus,
                             const QList<LudusMemberRecord> &members)
{
    // Emptied first, so that a second load replaces the rows; the stub added last leaves a gap
    // below them.
    clear();
    for (const LudusMemberRecord &member : members)
        add<LudusMemberLayout>(member, ludus.roleOf(member.name));
    add<StubBlock>(Theme::gap);
}

#include "moc_LudusMemberLayout.cpp"
