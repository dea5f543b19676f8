/*
 * Sends the game server repeated, false, broken and random requests and checks what they leave
 * behind. The tests go in three ways: game.answer takes raw encoded bytes, ask and act take a
 * procedure's name with its arguments, and game.call takes arguments that are already decoded. A
 * snapshot taken beforehand and compared afterwards shows whether a refused call left a trace.
 * Refusals come in two kinds: an outcome inside an ordinary reply for values that are not allowed,
 * and a fault for requests that do not fit the procedure.
 */
#include "ServerTest.h"
#include "server/wire/Procedure.h"

#include <cmath>

namespace server {
namespace {

using Trust = ServerTest;

TEST_F(Trust, AResendGetsTheFirstReplyAndChangesNothing)
{
    // Encoded once and sent three times, so the nonce 1234567890 and all other bytes are the same
    // in every resend.
    const QByteArray request = requestFor("combatArenaDuelsForge", {"Marcus", "---", "1234567890"});
    const QByteArray firstBytes = game.answer(request);
    const Answer first = amf::decodeReply(firstBytes).result;
    const QJsonArray before = snapshot();
    const Answer second = amf::decodeReply(game.answer(request)).result;
    for (const char *path : {"COMBAT/rnd_1_desc", "COMBAT/gains_loss", "GLADIATOR/upd_endurance"})
        EXPECT_EQ(second.text(path), first.text(path));
    // The nonce is spent for other procedures too: a task that carries the duel's nonce fails
    // instead of paying out.
    EXPECT_EQ(ask("completeTask_2", {"Marcus", "1", "1234567890"}).text("HASH/status"), "failed");
    EXPECT_TRUE(snapshot() == before);

    // The reply is kept whole among the last 500 calls. After that it is forgotten, but the
    // nonce is not.
    for (int call = 1; call < 500; ++call)
        act("usePromo", {"Marcus", "NONE"});
    // The duel and the 499 promo calls make 500, so the first reply is still held and comes back
    // byte for byte. One more call pushes it out.
    EXPECT_EQ(game.answer(request), firstBytes);
    act("usePromo", {"Marcus", "NONE"});
    // With the reply gone the server cannot repeat it, but it must not fight the duel again
    // either, so the known nonce gives a plain failure.
    EXPECT_EQ(Answer(amf::decodeReply(game.answer(request)).result).text("HASH/status"), "failed");
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(Trust, FalseFiguresAreRefusedAndChangeNothing)
{
    const double infinite = std::numeric_limits<double>::infinity();
    const char *error = "ERROR_RESULT";
    // Procedure, arguments without the nonce, and the expected outcome. Some rows aim at checks
    // that are easy to get wrong: NaN compares false with any limit, 9.0 and -9.0 cancel out in a
    // sum, and "marcus" is the player's own name in another case.
    const std::tuple<const char *, amf::Value::List, const char *> attempts[] = {
        {"changeCoffers", {-50.0, "deposit", "Marcus"}, error},
        {"changeCoffers", {std::nan(""), "withdraw", "Marcus"}, error},
        {"changeCoffers", {0.5, "deposit", "Marcus"}, error},
        {"changeCoffers", {1.0, "withdraw", "Marcus"}, error},
        {"changeCoffers", {1e15, "exchange", "Marcus"}, error},
        {"addBounty", {"Tyr", "Marcus", 5.0, -1000.0, false}, error},
        {"addBounty", {"Tyr", "Marcus", infinite, 0.0, false}, error},
        {"addBounty", {"Tyr", "Marcus", 0.0, 0.0, false}, error},
        {"addBounty", {"Marcus", "Marcus", 5.0, 0.0, false}, error},
        {"forgeLevelUp", {"Marcus", 6.0, 341.0}, "NOTEARNED"},
        {"forgeLevelUp", {"Marcus", 5.0, 1e6}, "NOTEARNED"},
        {"updateSkills", {"Marcus", 1.0, 0.0, 0.0, 0.0, 9.0, 0.0, 0.0}, error},
        {"updateSkills", {"Marcus", 0.0, 0.0, 0.0, 0.0, 9.0, -9.0, 0.0}, error},
        {"updateSkills", {"Marcus", 16.0, 0.0, 0.0, 0.0, 16.0, 0.0, 0.0}, error},
        {"updateSkillPts", {"Marcus", "sk_dmg", -1.0}, "failed"},
        {"updateSkillPts", {"Marcus", "sk_none", 1.0}, "failed"},
        {"buyItem", {"Marcus", "81", 1.0, true}, error},
        {"sellItem", {"Marcus", "152"}, error},
        {"sellBack", {"Marcus", "82"}, error},
        {"completeTask_2", {"Marcus", "16"}, error},
        {"completeTask_2", {"Tyr", "1"}, error},
        {"completeTask_2", {"x'; DROP TABLE state; --", "1"}, error},
        {"recruitFollower", {"Marcus", "2"}, error},
        {"disbandFollower", {"Marcus", "1"}, error},
        {"resetSkills", {"Marcus"}, error},
        {"combatArenaDuelsForge", {"Marcus", "marcus"}, error},
        {"combatPitsDuelForge", {"Marcus", "2:1"}, error},
        {"combatPitsDuelForge", {"Marcus", "1:0"}, error},
        {"forgeChestRewards", {"Marcus", 800.0, "theatre"}, error},
        {"forgeBuyOffer2", {"Marcus", "bundle"}, error},
        {"ludusBuild", {"Wolves of Capua", "gym"}, error},
        {"ludusCreate",
         {"Marcus", "Lions", "", 0.0, 0.0, 0.0, 0.0, 0.0, "sun", "woodpanel", "0"},
         "NOFUNDS"},
    };
    // These procedures take no nonce, so they go through ask, and they share one expected outcome.
    const std::pair<const char *, amf::Value::List> withoutNonce[] = {
        {"forgeEquipItem", {"Marcus", "152", "mainhand"}},
        {"forgeEquipItem", {"Marcus", "82", "head"}},
        {"setNewTitle", {"Marcus", "God of the Arena"}},
        {"updateAvatar", {"Marcus", "<img>", "m"}},
        {"addTribunePost", {"Tyr", "Marcus", "request", "Let me in"}},
        {"ludusPost", {"Wolves of Capua", "Marcus", "chat", "Ave"}},
        {"getRanksLazy", {-1.0}},
    };

    // One snapshot covers both loops. The rows run one after another on the same state, so a row
    // that changed something could also alter the outcome of those after it.
    const QJsonArray before = snapshot();
    for (const auto &[procedure, arguments, outcome] : attempts)
        EXPECT_EQ(act(procedure, arguments).outcome(), outcome) << procedure;
    for (const auto &[procedure, arguments] : withoutNonce)
        EXPECT_EQ(ask(procedure, arguments).outcome(), error) << procedure;
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(Trust, MalformedRequestsGetAFaultAndTheServerGoesOn)
{
    const QByteArray task = requestFor("completeTask_2", {"Marcus", "1", "1234567890"});
    // Among these are an empty request, one cut short by 9 bytes, an unknown service, missing
    // arguments, a number where text belongs and a nonce that is not a number.
    for (const QByteArray &request : {
             QByteArray(),
             task.chopped(9),
             amf::encodeRequest({"amfphp", "OtherService", "getSkills"}),
             requestFor("resetGladiator", {}),
             requestFor("completeTask_2", {"Marcus", "1"}),
             requestFor("completeTask_2", {"Marcus", 1.0, "1234567890"}),
             requestFor("completeTask_2", {"Marcus", "1", "soon"}),
             requestFor("getRanksLazy", {amf::Value()}),
             requestFor("forgeRewardsUpdate", {"Marcus", amf::Value::array({1.0}), "1234567890"}),
         })
        EXPECT_TRUE(amf::decodeReply(game.answer(request)).fault) << request.toStdString();
    // Several of the broken requests carried this same nonce. The task still pays its 8
    // experience, so a request that ends in a fault does not use the nonce up.
    EXPECT_EQ(Answer(amf::decodeReply(game.answer(task)).result).text("TASK/exp"), "8");
}

TEST_F(Trust, NoMixOfArgumentsBreaksAProcedure)
{
    foundLudus("Marcus", "Lions", 0);
    // Three of the 18 entries are "Marcus" and one is the ludus founded above, so that a fair
    // share of the mixes name something that exists and get past the first lookup.
    const QVariantList pool{"Marcus", "Marcus", "Marcus", "Lions", "Tyr", "",
                            "1",      "-1",     "82",     "chest", "1:1", "oust",
                            0.0,      1.0,      8.0,      1e15,    true,  QStringList{"a,1"}};
    Dice dice(3);
    EXPECT_EQ(allProcedures().size(), 65);
    for (const Procedure &procedure : allProcedures()) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            QVariantList arguments;
            while (arguments.size() < procedure.argumentCount)
                arguments.append(dice.pick(pool));
            // argumentCount includes the nonce, which comes last. A fresh ten-digit number there
            // lets the other arguments be tested, not the nonce. Such values lie far below 2^53,
            // so a double holds them exactly.
            if (procedure.hasNonce)
                arguments.last() = double(dice.between(1'000'000'000, 9'999'999'999));
            // A mix may either give a valid result or be turned down with BadRequest. Any other
            // exception leaves the test body and fails it.
            try {
                EXPECT_TRUE(game.call(procedure.name, arguments).isValid());
            } catch (const BadRequest &) {
            }
            // Without arguments there is nothing to vary, so one attempt is enough.
            if (arguments.isEmpty())
                break;
        }
    }
}

} // namespace
} // namespace server
