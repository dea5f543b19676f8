#pragma once

#include "com/views/ludus/LudusView.h"
#include "support/GameTest.h"

/// The game, with ways to arrange a ludus around the player.
struct LudusFixture : GameTest
{
    using LudusChange = std::function<void(server::Ludus &)>;

    /// One of the practice server's ludi, which is open to all.
    static inline const QString wolves = "Wolves of Capua";

    /// Starts with the player as a plain member of the Wolves, unless `change` says otherwise.
    LudusView &startInLudus(const LudusChange &change = {}, const Arrangement &arrange = {})
    {
        enrol(5, arrange);
        server.call("ludusJoin", {player, wolves});
        if (change)
            editLudus(change);
        start();
        closeGreetings();
        return open<LudusView>();
    }
    static void lead(server::Ludus &ludus) { ludus.lanista = player; }

    void editLudus(const LudusChange &change)
    {
        server.editWorld([&](server::World &world) { change(world.ludi.edit(wolves)); });
    }
    const server::Ludus &storedLudus(const QString &name = wolves) const
    {
        return *server.world().ludi.find(name);
    }
    /// The reply that loads the ludus.
    CallResult loaded(const QString &name = wolves) const
    {
        return net.ask({.source = "ZEVAService", .operation = "ludusGet_2", .arguments = {name}})
            .result;
    }
    LudusView &view() const { return screen<LudusView>(); }
};
