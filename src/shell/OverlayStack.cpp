/*
 * Tracks a height and a set of effects for each overlay, and from these works out which one covers
 * another, whether the tab bar and the screen are enabled, and whether the dimming layer shows. An
 * overlay must be added before it is shown or hidden, since the lookup expects to find it.
 */
#include "shell/OverlayStack.h"

#include "com/utils/Hold.h"

namespace {

// Above anything that counting the shows can reach.
constexpr double aboveOthers = 1e12;
constexpr double onTop = 2e12;

bool has(const OverlayLayer &layer, OverlayStack::Effect effect)
{
    // Compares the whole mask because effects contain one another: TabBarOff is 5 and ScreenOff is
    // 13, so a plain test for a shared bit would take the first for the second.
    return (layer.effects & effect) == effect;
}

} // namespace

OverlayStack::OverlayStack(QObject *parent, Component &tabBar, Component &screenArea)
    : QObject(parent)
    , m_tabBar(tabBar)
    , m_screenArea(screenArea)
{
}

void OverlayStack::add(Overlay &overlay, int effects)
{
    auto *layer = new OverlayLayer(this);
    layer->view = &overlay;
    layer->effects = effects;
    m_layers.append(layer);
}

void OverlayStack::show(Overlay &overlay)
{
    OverlayLayer &layer = layerOf(overlay);
    // The first overlay shown gets 1, the next 2, and showing the first again lifts it to 3. Fixed
    // heights leave the counter alone.
    layer.z = has(layer, OnTop) ? onTop : has(layer, AboveOthers) ? aboveOthers : ++m_shows;
    overlay.visible = true;
    if (has(layer, TabBarOff))
        m_tabBar.enabled = false;
    if (has(layer, ScreenOff))
        m_screenArea.enabled = false;
    if (has(layer, DimmingLayer))
        tutBG = true;
    markCovered();
}

void OverlayStack::hide(Overlay &overlay)
{
    const OverlayLayer &layer = layerOf(overlay);
    // Must come before the checks below, or a watched overlay would hold the screen against
    // itself.
    overlay.visible = false;
    if (has(layer, ClearsDimmingLayer))
        tutBG = false;
    if (has(layer, GivesBack))
        chkUnhide();
    markCovered();
    dismiss(&overlay, Gone::ForNow);
    overlay.onHidden();
}

// Only a panel counts as cover: the loading overlay and the alert come and go over everything.
void OverlayStack::markCovered()
{
    const auto covers = [](const OverlayLayer *other, const OverlayLayer *layer) {
        return other->view->visible && other->z > layer->z && !has(*other, AboveOthers)
               && !has(*other, OnTop);
    };
    // Every layer is worked out anew, as one show or hide can change the state of several others.
    for (OverlayLayer *layer : m_layers) {
        auto &overlay = static_cast<Overlay &>(*layer->view);
        overlay.covered = overlay.visible && std::ranges::any_of(m_layers, [&](const auto *other) {
                              return covers(other, layer);
                          });
    }
}

void OverlayStack::chkUnhide()
{
    const auto holdsScreen = [](const OverlayLayer *layer) {
        return has(*layer, Watched) && layer->view->visible;
    };
    if (std::ranges::none_of(m_layers, holdsScreen)) {
        m_tabBar.enabled = true;
        m_screenArea.enabled = true;
    }
}

OverlayLayer &OverlayStack::layerOf(const Overlay &overlay) const
{
    return **std::ranges::find(m_layers, &overlay, &OverlayLayer::view);
}

#include "moc_OverlayStack.cpp"
