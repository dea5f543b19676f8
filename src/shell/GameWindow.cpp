/*
 * Builds the game's window around a layout that loads asynchronously, fits it to the screen and
 * passes its events through the tap guard. The constructor returns only once the layout is made,
 * so later code finds a stage; a layout that fails to load ends the program.
 */
#include "shell/GameWindow.h"

#include "shell/ZEVA.h"
#include "ui/Art.h"
#include "ui/Stage.h"

#include <QEventLoop>
#include <QIcon>
#include <QQmlComponent>
#include <QScreen>

namespace {

constexpr QMargins roomForWindowFrame(8, 40, 8, 8);

} // namespace

GameWindow::GameWindow(ZEVA &app)
    : m_app(app)
{
    // What a layout makes asynchronously is made between this window's frames.
    m_engine.setIncubationController(incubationController());
    // The engine's own thread reads the layouts, while this one handles the first replies.
    QQmlComponent layout(&m_engine);
    layout.loadUrl(QUrl("qrc:/Zeva/ZEVAForm.qml"), QQmlComponent::Asynchronous);

    setTitle("ZEVA");
    setColor(Qt::black);
    setIcon(QPixmap::fromImage(Art::draw("window_icon", {64, 64})));
    setMinimumSize(Stage::designSize);
    resize(Stage::designSize * 2);

    if (layout.isLoading()) {
        // This inner loop keeps timers and replies running during the load but holds user input
        // back. Any change of status ends it, failure included.
        QEventLoop loading;
        QObject::connect(&layout, &QQmlComponent::statusChanged, &loading, &QEventLoop::quit);
        loading.exec(QEventLoop::ExcludeUserInputEvents);
    }
    m_stage.reset(qobject_cast<QQuickItem *>(
        layout.createWithInitialProperties({{"view", QVariant::fromValue(&app)}})));
    if (!m_stage)
        qFatal("%s", qPrintable(layout.errorString()));
    m_stage->setParentItem(contentItem());
}

GameWindow::~GameWindow() = default;

void GameWindow::fitScreen()
{
    // With 1920 by 1040 points available the room is 1904 by 992, and a design of 320 by 520
    // becomes 610 by 992.
    const QSize room = screen()->availableSize().shrunkBy(roomForWindowFrame);
    resize(Stage::designSize.scaled(room, Qt::KeepAspectRatio).expandedTo(minimumSize()));
}

bool GameWindow::event(QEvent *event)
{
    if (m_taps.drops(*event)) {
        event->accept();
        return true;
    }
    return QQuickWindow::event(event);
}

void GameWindow::whenFirstScreenDrawn(std::function<void()> then)
{
    // Shared, because the lambda needs the connection before connect() has returned it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &QQuickWindow::frameSwapped, this,
                          [this, connection, then = std::move(then)]() mutable {
                              if (!m_app.vn.shown.value())
                                  return;
                              const auto call = std::move(then);
                              disconnect(*connection);
                              call();
                          });
}
