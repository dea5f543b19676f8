#include "com/views/ludus/LudusView.h"

LudusView::LudusView(QObject *parent)
    : Screen(parent)
{
    showOnly(nullptr);
    m_shownLudus = m.ludus;
    // An officer on another device may have taken the player in or sent him away meanwhile.
    m_followLudus = m.ludus.addNotifier([this] {
        QMetaObject::invokeMethod(this, &LudusView::followMembership, Qt::QueuedConnection);
    });
    const bool hasLudus = !m.ludus->isEmpty();
    findBttn.visible = createBttn.visible = !hasLudus;
    ludusBttn.visible = tribuneBttn.visible = othersBttn.visible = hasLudus;
    findView.disableJoins = hasLudus;

    for (const BannerButton *tab : {&findBttn, &othersBttn}) {
        connect(tab, &BannerButton::tapped, this, [this] {
            showOnly(&findView);
            findView.initFind();
        });
    }
    connect(&createBttn, &BannerButton::tapped, this, [this] { showOnly(&createView); });
    connect(&ludusBttn, &BannerButton::tapped, this, [this] {
        showOnly(&ludusView);
        ludusView.initView();
    });
    connect(&tribuneBttn, &BannerButton::tapped, this, [this] {
        showOnly(&newsView);
        newsView.callSettings();
    });
}

void LudusView::creationComplete()
{
    if (m.ludus->isEmpty()) {
        findBttn.tap();
    } else {
        findView.initFind();
        BannerButton &firstTab = m.newsPostHold ? tribuneBttn : ludusBttn;
        m.setNewsPostHold(false);
        firstTab.tap();
    }
    // Last, so that the panels' own replies come first.
    shell().updateAllStats();
}

// Queued, so that a reply that goes to a fresh screen itself has done so first.
void LudusView::followMembership()
{
    if (m.ludus != m_shownLudus && shell().activeScreen() == this)
        shell().goTo(ScreenId::LudusView);
}

void LudusView::showOnly(const Component *shown)
{
    const std::initializer_list<Component *> panels{&findView, &createView, &ludusView, &newsView};
    for (Component *panel : panels)
        panel->visible = panel == shown;
}

#include "moc_LudusView.cpp"
