#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // A window's frame is asked for at the next turn of the event loop, not some real time later,
    // and the tests draw it on the game's clock.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Keeps reminders and the tune off the developer's desktop.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("PULSE_SERVER", "unix:/dev/null");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
