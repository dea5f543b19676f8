#include "com/views/hud/HomeView.h"

namespace {

// In the order of HomeView::Place.
constexpr ScreenId targets[] = {
    ScreenId::TheatreView, ScreenId::LudusView,     ScreenId::PrayView,
    ScreenId::TribuneView, ScreenId::FollowersView, ScreenId::PitsView,
    ScreenId::CoffersView, ScreenId::WantedView,    ScreenId::GladiatorView};

} // namespace

HomeView::HomeView(QObject *parent)
    : Screen(parent)
{
    unspentPoints.setBinding([this] { return m.unusedSkillPoints + m.currentSkillPoints; });
    unopenedChests.setBinding(
        [this] { return m.currChests + m.currChestsUnco + m.currChestsRare + m.currChestsEpic; });
}

void HomeView::creationComplete()
{
    m.startInitialLoad();
    shell().deactivateLoading();
}

void HomeView::visit(Place place)
{
    shell().goTo(targets[place]);
    // The gladiator screen asks for its skill tree, and that reply takes the overlay down again.
    if (place == Gladiator && shell().activeScreen() != this)
        shell().activateLoading();
}

#include "moc_HomeView.cpp"
