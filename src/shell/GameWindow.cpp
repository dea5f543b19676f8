#include "shell/GameWindow.h"

#include "platform/ui/Art.h"
#include "platform/ui/Stage.h"
#include "shell/ZEVA.h"

#include <QIcon>
#include <QQmlComponent>
#include <QScreen>

namespace {

constexpr QMargins roomForWindowFrame(8, 40, 8, 8);

} // namespace

GameWindow::GameWindow(ZEVA &app)
{
    setTitle("ZEVA");
    setColor(Qt::black);
    setIcon(QPixmap::fromImage(Art::draw("window_icon", {64, 64})));
    setMinimumSize(Stage::designSize);
    resize(Stage::designSize * 2);

    QQmlComponent layout(&m_engine, QUrl("qrc:/Zeva/ZEVAForm.qml"));
    m_stage.reset(qobject_cast<QQuickItem *>(
        layout.createWithInitialProperties({{"view", QVariant::fromValue(&app)}})));
    if (!m_stage)
        qFatal("%s", qPrintable(layout.errorString()));
    m_stage->setParentItem(contentItem());
}

GameWindow::~GameWindow() = default;

void GameWindow::fitScreen()
{
    const QSize room = screen()->availableSize().shrunkBy(roomForWindowFrame);
    resize(Stage::designSize.scaled(room, Qt::KeepAspectRatio).expandedTo(minimumSize()));
}
