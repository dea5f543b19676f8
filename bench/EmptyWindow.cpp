/*
 * Opens a bare QML window from a string and runs its event loop.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 640; height: 1040; visible: true }");
    return QGuiApplication::exec();
}
