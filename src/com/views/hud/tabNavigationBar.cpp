#include "com/views/hud/tabNavigationBar.h"

#include "com/views/kit/Theme.h"

namespace {

const QList<ScreenId> screens{ScreenId::HomeView, ScreenId::TaskView, ScreenId::ArenaDuelsView,
                              ScreenId::ArmoryCardView, ScreenId::ArsenalCardView};

const QStringList names{"CAPITAL", "TASKS", "ARENA", "ARMORY", "ARSENAL"};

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
    onCapital.setBinding([this] { return current == 0; });
    for (int index = 0; index < names.size(); ++index)
        tabs.add<NavTab>(names[index], current, index);
}

void tabNavigationBar::follow(ScreenId screen)
{
    current = int(screens.indexOf(screen));
}

void tabNavigationBar::clicked(int tab)
{
    if (enabled)
        shell().goTo(screens.at(tab));
}

#include "moc_tabNavigationBar.cpp"
