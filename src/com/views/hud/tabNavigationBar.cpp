/*
 * Builds the footer's tabs from one table, marks the tab of the screen on show, and goes to a
 * tab's screen on a click. A tab's place in tabList is also its index in the row, the value of
 * current and the argument of clicked, so the three stay in step with the table's order. follow
 * sets current, and the bindings in each NavTab turn that into its look.
 */
#include "com/views/hud/tabNavigationBar.h"

#include "com/views/kit/Theme.h"

#include <algorithm>

namespace {

struct Tab
{
    ScreenId screen;
    const char *name;
};

constexpr Tab tabList[] = {{ScreenId::HomeView, "CAPITAL"},
                           {ScreenId::TaskView, "TASKS"},
                           {ScreenId::ArenaDuelsView, "ARENA"},
                           {ScreenId::ArmoryCardView, "ARMORY"},
                           {ScreenId::ArsenalCardView, "ARSENAL"}};

} // namespace

NavTab::NavTab(QObject *parent, const QString &name, const Field<int> &current, int index)
    : Component(parent)
{
    caption = name;
    icon = "footer_" + name.toLower();
    selected.setBinding([&current, index] { return current == index; });
    captionColor.setBinding([this] { return selected ? Theme::brightGold : Theme::muted; });
}

tabNavigationBar::tabNavigationBar(QObject *parent)
    : Component(parent)
{
    visible = false;
    // Index 0 is HomeView's entry, so the Capital has to stay first in tabList.
    onCapital.setBinding([this] { return current == 0; });
    for (int index = 0; index < int(std::size(tabList)); ++index)
        tabs.add<NavTab>(tabList[index].name, current, index);
}

void tabNavigationBar::follow(ScreenId screen)
{
    const Tab *tab = std::ranges::find(tabList, screen, &Tab::screen);
    current = tab == std::end(tabList) ? -1 : int(tab - std::begin(tabList));
}

void tabNavigationBar::clicked(int tab)
{
    if (enabled)
        shell().goTo(tabList[tab].screen);
}

#include "moc_tabNavigationBar.cpp"
