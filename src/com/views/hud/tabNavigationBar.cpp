#include "com/views/hud/tabNavigationBar.h"

namespace {

const QList<ScreenId> tabs{ScreenId::HomeView, ScreenId::TaskView, ScreenId::ArenaDuelsView,
                           ScreenId::ArmoryCardView, ScreenId::ArsenalCardView};

} // namespace

tabNavigationBar::tabNavigationBar(QObject *parent)
    : Component(parent)
{
    visible = false;
}

void tabNavigationBar::follow(ScreenId screen)
{
    current = int(tabs.indexOf(screen));
}

void tabNavigationBar::clicked(int tab)
{
    if (enabled)
        shell().goTo(tabs.at(tab));
}

#include "moc_tabNavigationBar.cpp"
