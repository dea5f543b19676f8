// Chance alone seldom reaches the rarer replies, so here is the way to each kind that is read.

#include "game/Errands.h"

namespace {

// Spoiling is drawn by chance, so one errand is walked six times to meet different damage. The
// loop stops early once a check has failed.
constexpr int rounds = 6;
// These taps are random and meet whatever state the spoilt reply left behind.
constexpr int actionsAfterwards = 6;

// Each entry pairs a procedure with the steps that make the game call it. A procedure may stand
// here more than once when several routes lead to it, as forgeBuyOffer2 does. The position is the
// test's parameter and part of its name, so an entry put in the middle renumbers those after it.
const Errand errands[] = {
    {"getGladiatorInit_forge2", {"!load"}},
    {"getZevaData", {"!load"}},
    {"createGladiator_2", {"!named", "Your name=Maximus", "CONTINUE"}},
    {"checkGladiatorStats_forge", {"!refresh"}},
    {"forgeLevelUp", {"!experienced"}},
    {"loadFAQs", {"!stale", "@FaqView"}},
    {"sendLog", {"Version", "Version", "Version", "SEND"}},
    {"updateAvatar", {"!editor", "DONE"}},
    {"getTasks_2", {"!stale", "@TaskView"}},
    {"completeTask_2", {"@TaskView", "DO TASK"}},
    {"recruitFollower", {"@FollowersView", "Attract Slaves"}},
    {"disbandFollower", {"@FollowersView", "Attract Slaves", "Disown Slaves", "CONFIRM"}},
    {"getSkills", {"@GladiatorView"}},
    {"updateSkillPts", {"@GladiatorView", "Skill Tree", "Heavy Hand", "Add a point", "CONFIRM"}},
    {"updateSkills", {"@GladiatorView", "Stats", "Increase Vigor", "CONFIRM"}},
    {"setNewTitle", {"!titles", "Titles", "Show No Title"}},
    {"cleanseGladiator", {"!wounded", "@BathsView", "CLEANSE"}},
    {"combatArenaDuelsForge", {"@ArenaDuelsView", "Attack"}},
    {"combatArenaDuelsForge", {"@ArenaView", "Attack"}},
    {"combatPitsDuelForge", {"@PitsView", "Attack"}},
    {"getRanksAll", {"@ArenaDuelsView"}},
    {"getRanksLazy", {"@ArenaDuelsView", "!scroll"}},
    {"getBounty", {"@WantedView"}},
    {"addBounty", {"!Tyr", "MARK", "More coins", "PLACE BOUNTY"}},
    {"getGladiatorData_forge2", {"!Tyr"}},
    {"addTribunePost", {"!Tyr", "Tribune post=Ave", "POST"}},
    {"forgeItem", {"@ArmoryCardView", "Wooden Gladius", "Forge Damage"}},
    {"forgeEquipItem", {"@ArsenalCardView", "Main Hand", "Tower Shield"}},
    {"ludusGet_2", {"@LudusView"}},
    {"ludusFind", {"!alone", "@LudusView"}},
    {"ludusCreate",
     {"!alone", "@LudusView", "Create", "Name your ludus=Red Sand",
      "Tell Rome what it stands for=We bleed", "FOUND LUDUS"}},
    {"ludusJoin", {"!alone", "@LudusView", "JOIN LUDUS"}},
    {"ludusJoinRequest", {"!alone", "@LudusView", "REQUEST INVITE"}},
    {"ludusQuit", {"@LudusView", "QUIT", "CONFIRM"}},
    {"ludusUpdate", {"@LudusView", "EDIT", "SAVE"}},
    {"ludusUpdateMember", {"@LudusView", "View Brutus2", "PROMOTE"}},
    {"ludusProcessRequest", {"@LudusView", "Tribune", "ACCEPT"}},
    {"ludusBuild", {"@LudusView", "Main Hall", "BUILD"}},
    {"ludusDonate", {"!iron", "plus", "DONATE"}},
    {"ludusTribune", {"@LudusView", "Tribune"}},
    {"ludusPost", {"@LudusView", "Tribune", "Write to your ludus=Ave", "POST"}},
    {"updateTribune", {"@TribuneView"}},
    {"chatMessages", {"CHAT"}},
    {"chatUpdate", {"CHAT", "Say something to all of Rome=Ave", "POST"}},
    {"chatHeartbeat", {"!wait"}},
    {"buyTokens_2", {"@PrayView", "75 tokens", "Buy"}},
    {"forgeBuyOffer2", {"@PrayView", "BUNDLE"}},
    {"forgeBuyOffer2", {"@PrayView", "OPEN", "OPEN ONE"}},
    {"forgeBuyOffer2", {"@PrayView", "OPEN", "OPEN ALL"}},
    {"forgeChestRewards", {"!satchels"}},
    {"forgeRewardsUpdate", {"!satchels", "Satchel 1", "Satchel 2", "COLLECT"}},
    {"usePromo", {"@PrayView", "Promo code=ARENA", "REDEEM"}},
    {"conscript", {"@PrayView", "red map", "CONSCRIPT"}},
    {"sellBack", {"!find", "!sellBack"}},
    {"exchangeItem", {"!find", "!exchange"}},
    {"resetSkills", {"@PrayView", "RESET", "CONFIRM"}},
    {"changeCoffers", {"@CoffersView", "DEPOSIT"}},
    {"getTributes", {"@ArenaView", "Tribute"}},
    {"setArena", {"!stale", "@ArenaView"}},
    {"setArenaTutorial", {"!stale", "!tutorial", "@ArenaView"}},
    {"showMercy", {"!missio", "@ArenaView", "Attack", "!uncover", "SPARE"}},
    {"getEquipment_3", {"!stale", "@ArsenalView"}},
    {"buyItem", {"@ArmoryView", "Buy Light Leather Bracers"}},
    {"sellItem", {"@ArsenalView", "Head", "Sell Light Leather Cap", "CONFIRM"}},
};

// The parameter is an index into errands. GoogleTest builds a new fixture for each parameter, so
// the saved world is never shared between errands.
class EveryReply : public Errands, public testing::WithParamInterface<int>
{
public:
    /// Puts the server and the game back as they were before the first round.
    void reset()
    {
        // Taken on the first call alone, after startRich has run. Later rounds return to that same
        // rich world and not to what the round before left.
        if (!m_before)
            m_before = server.world();
        // A call that the last round left waiting, such as an equip whose reply was spoilt, is sent
        // again until it is answered: it lands before the restoring, so as not to undo it.
        uncover();
        pass(30s);
        // The saved records are put back one by one, and the world is not swapped as a whole. A
        // record that is missing from the snapshot therefore stays, unless it is removed by name.
        server.editWorld([this](server::World &now) {
            for (const server::Gladiator *gladiator : m_before->gladiators.all())
                now.gladiators.put(*gladiator);
            // The ludusCreate errand founds this ludus, so it has to go before the next round can
            // found it again.
            now.ludi.remove("Red Sand");
            for (const server::Ludus *ludus : m_before->ludi.all())
                now.ludi.put(*ludus);
        });
        // An errand such as createGladiator_2 brings another name into play. Both the stored name
        // and the model's are set back before the gladiator is loaded.
        store.values["zevacharacter"] = player;
        model().setGladiatorName(player);
        pass(6s);
        uncover();
        // The server's world was edited without the game taking part, so the game has to load the
        // gladiator again before the next errand starts from the home screen.
        app().loadGladiator();
        settle();
        uncover();
        open("HomeView");
        // A fatal assertion returns from reset alone, not from the test. The test's loop sees the
        // failure through HasFailure before it starts another round.
        ASSERT_TRUE(breakFree());
        pass(300ms);
    }

private:
    // Empty until the first reset.
    std::optional<server::World> m_before;
};

TEST_P(EveryReply, CanComeSpoilt)
{
    const Errand &errand = errands[GetParam()];
    startRich();
    taboo = QStringList{"REBIRTH"};

    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        reset();
        bool spoilt = false;
        // The flag is raised inside the rewriting itself, so it shows that the named procedure was
        // called and its reply changed, not merely that the steps were taken.
        net.rewriteOnce(errand.procedure, [&](const CallResult &reply) {
            spoilt = true;
            return spoil(reply.value());
        });
        // The walk ends as soon as the reply is spoilt, since the screen that the remaining steps
        // expect may not come up after it.
        for (auto step = errand.steps.begin(); step != errand.steps.end() && !spoilt; ++step)
            take(*step);
        // Without this, an errand whose steps no longer reach the call would pass without testing
        // anything.
        ASSERT_TRUE(spoilt) << "the steps did not lead to the call";
        // Checked before the next reset, which writes the name back and would hide its loss.
        ASSERT_EQ(store.values["zevacharacter"], player);
        for (int action = 0; action < actionsAfterwards; ++action)
            tapSomething();
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryReply, testing::Range(0, int(std::size(errands))),
                         [](const testing::TestParamInfo<int> &info) {
                             // Test names must be unique, and procedures repeat: the index tells
                             // combatArenaDuelsForge_17 from combatArenaDuelsForge_18.
                             return errands[info.param].procedure
                                    + ('_' + std::to_string(info.param));
                         });

} // namespace
