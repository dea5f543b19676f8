#pragma once

#include "com/models/Model.h"
#include "com/utils/Shell.h"
#include "platform/Timer.h"
#include "server/Game.h"
#include "support/FakeClock.h"
#include "support/FakeNetwork.h"
#include "support/FakePhone.h"
#include "support/Finger.h"
#include "support/ModelStage.h"
#include "support/Printers.h"

class GameWindow;
class ZEVA;

/// The real game against the practice server, on a fake clock, network and phone. Behaviour is
/// tested through the classes; the window is made only when a test taps, reads or shoots. A QML
/// warning or a picture without art fails the test.
class GameTest : public testing::Test
{
public:
    using Arrangement = std::function<void(server::Gladiator &)>;
    static inline const QString player = "Maximus";

    /// The server's world is in memory unless it is given a file. A strict server gives a request
    /// that comes again only HASH "failed", and nothing to calls whose reply the game ignores.
    explicit GameTest(QString saveFile = ":memory:",
                      server::Game::Manner manner = server::Game::Manner::Kind);
    ~GameTest() override;

    /// Starts the game with whatever the store and the server hold.
    void start();
    /// Ends the game, as a player who closes it, and starts it again on the same store and server.
    void restart();
    /// Makes `player` a returning gladiator who has seen every tutorial, without starting the game.
    void enrol(int level, const Arrangement &arrange = {}, const QString &gladiatorClass = "Slave");
    /// Enrols, starts, and closes whatever greets the player.
    void startAs(int level, const Arrangement &arrange = {},
                 const QString &gladiatorClass = "Slave");
    void closeGreetings();
    /// Changes `player` on the server, and has the game refresh its state.
    void arrange(const Arrangement &change);

    /// Drops the server, and starts another on its file.
    void restartServer();

    /// Delivers replies, unless the network holds them, and deletes what was retired.
    void settle();
    void pass(Clock::Duration time);

    ZEVA &app() const { return *m_app; }
    /// Not before the store is filled: the Model reads it when it is first used.
    static Model &model() { return Model::instance(); }
    /// `player` as the server has it.
    const server::Gladiator &stored() const { return server.gladiator(player); }

    /// Goes to the screen, past any gate, and lets its calls be answered.
    template <class View>
    View &open()
    {
        open(View::staticMetaObject.className());
        return screen<View>();
    }
    /// The current screen, which must be of this class.
    template <class View>
    View &screen() const
    {
        return dynamic_cast<View &>(*shell().activeScreen());
    }
    template <class Panel>
    Panel &overlay() const
    {
        return *shell().findChild<Panel *>(QString(), Qt::FindDirectChildrenOnly);
    }
    void open(const QString &screenClass);
    QString screenName() const;
    /// The title of the alert on show; empty when there is none.
    QString alertTitle() const;
    /// How many lines of the debug log hold the text.
    qsizetype logged(const QString &text) const;

    GameWindow &window();
    Finger &finger();
    /// Taps the index-th button of that accessible name, and lets its effects play out.
    void tap(const QString &name, int index = 0);
    /// Presses the button and holds it down, until `finger().release()`.
    void press(const QString &name);
    /// Taps the button, and taps again on the same spot `gap` later, whatever lies there by then.
    void doubleTap(const QString &name, Clock::Duration gap);
    /// Taps the first button, and `gap` later moves to the second and taps it at once, as a player
    /// who means both taps.
    void tapThenTap(const QString &first, Clock::Duration gap, const QString &second,
                    int secondIndex = 0);
    /// Taps the field of that name and types over its text.
    void fillIn(const QString &name, const QString &text);
    /// Whether a visible text holds this.
    bool shows(const QString &text);
    /// Saves the window, 640 by 1040, as build/shots/<name>.png.
    void shoot(const QString &name);

    Platform world;
    FakeClock &clock;
    MemoryStore &store;
    server::Game server;
    FakeNetwork &net;
    FakePhone phone;
    /// For a test that names a picture without art on purpose.
    static inline bool allowMissingArt = false;

private:
    /// The button, once a tap on it would act.
    const QQuickItem &reach(const QString &name, int index);

    QString m_saveFile;
    server::Game::Manner m_manner;
    std::unique_ptr<ZEVA> m_app;
    std::unique_ptr<GameWindow> m_window;
    std::optional<Finger> m_finger;
};

/// A reply with which the server refuses a call.
CallResult serverError(const QString &title = "No", const QString &text = "Refused.");
