#include "com/views/LudusView.h"
#include "support/GameTest.h"

namespace {

using LudusShots = GameTest;

TEST_F(LudusShots, FindAndCreate)
{
    startAs(8);
    open("LudusView");
    shoot("LudusFindLayout");
    tap("House of the Sun");
    finger().scroll(120);
    shoot("LudusResultsLayout");
    tap("Create");
    shoot("LudusCreateLayout");
    tap("Edit crest");
    tap("Next Emblem");
    shoot("CrestEditor");
}

TEST_F(LudusShots, Overlays)
{
    startAs(8);
    const CallResult reply = net.ask({.operation = "ludusGet_2", .arguments = {"House of the Sun"}}).result;
    open<LudusView>().findView.dispatchEvent(CustomEvent::VIEW_LUDUS,
                                             {{"myData", reply.row(0).value()}});
    shoot("LudusQuickViewLayout");
    tap("Close");
    shell().showPlayerLudus(reply);
    shoot("LudusResultsPlayerLayout");
    tap("Gym");
    shoot("LudusBuildingViewLayout_visitor");
}

TEST_F(LudusShots, OwnLudus)
{
    enrol(8);
    server.call("ludusJoin", {player, "Wolves of Capua"});
    server.editWorld([](server::World &world) {
        server::Ludus &ludus = world.ludi.edit("Wolves of Capua");
        ludus.lanista = player;
        ludus.buildings["gym"] = 15;
        ludus.stock["stone"] = 12'500;
    });
    server.create("Spartacus", "Freeman", 6);
    server.call("ludusJoinRequest", {"Spartacus", "Wolves of Capua"});
    start();
    closeGreetings();
    open("LudusView");
    shoot("LudusView");
    tap("EDIT");
    shoot("LudusEditor");
    tap("CANCEL");
    tap("QUIT");
    shoot("LudusViewLayout_quit");
    tap("CANCEL");
    tap("Main Hall");
    shoot("LudusBuildingViewLayout");
    tap("CLOSE");
    tap("Gym");
    shoot("LudusBuildingViewLayout_waiting");
    tap("CLOSE");
    finger().scroll(330);
    shoot("LudusMemberLayout");
    tap("Tribune");
    shoot("LudusTribuneViewLayout");
    tap("Others");
    shoot("LudusFindLayout_others");
}

} // namespace
