/*
 * Shoots the ludus screens as seen by a visitor, a member and a leader, from search and creation
 * to buildings and officers. Data reaches the screens in three ways: through changes on the
 * server, through a reply queued in net for one call, and through a record handed straight to a
 * layout. Each has to be in place before the step that shows it, and overlays are closed before
 * the screen beneath is used.
 */
#include "com/views/arena/BountyLayout.h"
#include "com/views/ludus/LudusBuildingViewLayout.h"
#include "com/views/ludus/LudusResultsPlayerLayout.h"
#include "support/LudusFixture.h"

namespace {

using LudusShots = LudusFixture;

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
    const CallResult reply = loaded("House of the Sun");
    // The event carries one row, while showPlayerLudus below takes the whole reply.
    open<LudusView>().findView.dispatchEvent(CustomEvent::VIEW_LUDUS, {reply.row(0)});
    shoot("LudusQuickViewLayout");
    tap("Close");
    shell().showPlayerLudus(reply);
    shoot("LudusResultsPlayerLayout");
    tap("Gym");
    shoot("LudusBuildingViewLayout_visitor");
    overlay<LudusBuildingViewLayout>().close();
    overlay<LudusResultsPlayerLayout>().close();
    // Works on a copy of the row, so the reply itself keeps its values. The fame of twelve digits
    // is more than 32 bits can hold.
    const CallResult large = reply.row(0)
                                 .with("name", "Longinus' Iron Brotherhood")
                                 .with("fame", "123456789012")
                                 .with("members_curr", "110")
                                 .with("members_max", "120")
                                 .with("gym", "1500");
    // The reply's named fields are kept beside the changed row, so the layout gets a reply of the
    // same shape as before.
    shell().showPlayerLudus(amf::Value::array({large.value()}, reply.value().table()->named));
    shoot("LudusResultsPlayerLayout_long");
    overlay<LudusResultsPlayerLayout>().close();

    // A crowded ludus, scrolled halfway, over a profile.
    server.editWorld([](server::World &world) {
        server::Ludus &sun = world.ludi.edit("House of the Sun");
        for (const server::Gladiator *rival :
             world.gladiators.where([](const server::Gladiator &g) { return g.rival; })) {
            // Rivals are added until the ludus has 14 members; starting from 4, the first ten are
            // taken. The remaining rounds of the loop add nothing.
            if (sun.members.size() < 14)
                sun.members.append(rival->name);
        }
    });
    shell().showEnemy("Tyr");
    settle();
    // Loaded anew, because the earlier reply was fetched before the members were added.
    shell().showPlayerLudus(loaded("House of the Sun"));
    settle();
    finger().scroll(520);
    shoot("LudusResultsPlayerLayout_scrolled");
}

TEST_F(LudusShots, OwnLudus)
{
    // The player leads this ludus.
    startInLudus([](server::Ludus &ludus) {
        lead(ludus);
        ludus.buildings["gym"] = 15;
        ludus.stock["stone"] = 12'500;
    });
    // Spartacus must exist before he can ask to join. His request is made before the first shot,
    // so that it is already waiting there.
    server.create("Spartacus", "Freeman", 6);
    server.call("ludusJoinRequest", {"Spartacus", wolves});
    shoot("LudusView");
    tap("EDIT");
    shoot("LudusEditor");
    // Editing and quitting are both cancelled, since the shots that follow need the player still
    // in his ludus.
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

TEST_F(LudusShots, AMembersView)
{
    // There is no call to lead() here, so the hall is seen as an ordinary member sees it.
    startInLudus([](server::Ludus &ludus) { ludus.buildings["ludus"] = 10; });
    tap("Main Hall");
    shoot("LudusBuildingViewLayout_top");
}

TEST_F(LudusShots, LongTexts)
{
    startAs(8);
    // Forty wide letters in the name and five hundred in the description, neither with a space at
    // which a line could break.
    const CallResult ludus = loaded()
                                 .row(0)
                                 .with("name", QString(40, u'W'))
                                 .with("desc", QString(500, u'm'))
                                 .with("fame", "123456789012")
                                 .with("members_curr", "110")
                                 .with("members_max", "120")
                                 .with("gym", "1500");
    // A queued reply serves one call, so it is set just before the view is opened, and the empty
    // one just before Find is tapped.
    net.replyOnce("ludusFind", amf::Value::array({ludus.value()}));
    open("LudusView");
    tap(ludus["name"].text());
    shoot("LudusResultsLayout_long");
    net.replyOnce("ludusFind", amf::Value::array({}));
    tap("Find");
    shoot("LudusFindLayout_empty");
}

} // namespace

namespace {

TEST_F(LudusShots, OfficerProfile)
{
    const QString name = "Maximilianus";
    // The officer is created and put into the ludus before the game starts.
    server.create(name, "Amazon", 30);
    server.call("ludusJoin", {name, wolves});
    startInLudus(lead);
    // Asks the server for the real profile and overwrites a few fields, so that the rest of the
    // record stays complete. The result is then queued to answer the game's own request once.
    const CallResult record = CallResult(net.ask({.source = "ZEVAService",
                                                  .operation = "getGladiatorData_forge2",
                                                  .arguments = {name}})
                                             .result)
                                  .with("upd_title", "the Crowd's Favorite")
                                  .with("upd_fame", "123456789")
                                  .with("upd_rank", "1234")
                                  .with("upd_win", "9876543")
                                  .with("upd_kills", "1234567");
    net.replyOnce("getGladiatorData_forge2", record);
    // With this name on the marks list the profile offers UNMARK in place of MARK.
    ModelStage::set(&Model::marksList, name);
    shell().showEnemy(name);
    settle();
    shoot("ViewEnemyLayout_officer");
    tap("UNMARK");
    shoot("BountyLayout_overProfile");
    overlay<BountyLayout>().close();
    tap("PROMOTE");
    // Lets the promotion go through before the profile is shot again.
    settle();
    shoot("ViewEnemyLayout_elder");
}

} // namespace
