/*
 * Turns short step strings into actions on the running game, so that a test can describe the way
 * to a server call as data. A step either goes through the interface or runs a named arrangement,
 * which may change the server's world, the client's model or the next reply. Game time passes
 * after every step, so the following one meets the result.
 */
#pragma once

#include "com/views/progress/FollowersView.h"
#include "com/views/progress/TitleDisplayLayout.h"
#include "game/Garbler.h"
#include "shell/Overlays.h"
#include "shell/ZEVA.h"
#include "support/Replies.h"

struct Errand
{
    const char *procedure;
    /// "@Screen" opens a screen, "field=text" types, "!name" arranges, and anything else is tapped.
    QStringList steps;
};

/// Takes the steps of errands in the game of a rich gladiator who leads a ludus.
class Errands : public Garbler
{
public:
    using Garbler::Garbler;

    // The first character is tested before the equals sign, so a screen or arrangement step may
    // contain one. Typed text keeps any further equals signs: a=b=c types b=c into a. An unknown
    // arrangement throws from at().
    void take(const QString &step)
    {
        if (step.startsWith('@'))
            open(step.mid(1));
        else if (step.startsWith('!'))
            m_arrangements.at(step.mid(1))();
        else if (step.contains('='))
            fillIn(step.section('=', 0, 0), step.section('=', 1));
        else
            tap(step);
        pass(300ms);
    }

    /// Hides every overlay.
    void uncover()
    {
        // The casts are unchecked: each layer must be an OverlayLayer whose view is an Overlay.
        for (QObject *layer : app().stack.layers())
            app().stack.hide(*static_cast<Overlay *>(static_cast<OverlayLayer *>(layer)->view));
    }

private:
    const std::map<QString, std::function<void()>> m_arrangements{
        {"load", [this] { app().loadGladiator(); }},
        {"refresh", [this] { app().updateAllStats(); }},
        {"wait", [this] { pass(15s); }},
        {"uncover", [this] { uncover(); }},
        {"Tyr", [] { shell().showEnemy("Tyr"); }},
        {"iron", [] { shell().showMat("iron"); }},
        {"satchels", [] { shell().showRewards({}, "theatre"); }},
        {"stale",
         [] {
             for (const auto block : {Model::Block::Faqs, Model::Block::Tasks, Model::Block::Arena,
                                      Model::Block::Arsenal})
                 ModelStage::markStale(block);
         }},
        {"scroll",
         [this] {
             // Scrolls until nothing moves any more, settling in between so that newly shown
             // content can extend the way.
             while (finger().scroll(2000))
                 settle();
         }},
        {"tutorial", [] { model().setTutorialOverride("arena"); }},
        {"find",
         [this] {
             // The find is put on the server first; the panel then opens on the first row of the
             // client's armoury, which must not be empty.
             arrange([](server::Gladiator &gladiator) {
                 gladiator.lastFind = {.card = 1, .copies = 1};
             });
             shell().showUA(FoundItemRecord(model().armoryObj().row(0)));
         }},
        {"sellBack", [this] { overlay<UALayout>().sellMe(); }},
        {"exchange", [this] { overlay<UALayout>().exchangeMe(); }},
        {"named",
         [this] {
             // The name is held before the view opens, so that the view finds it there.
             ModelStage::set(&Model::holdNameForRebirth, player);
             open("NameSelectionView");
         }},
        {"editor",
         [this] {
             shell().showCustomize("avatar");
             overlay<AvatarLayout>().selectGender("m");
         }},
        {"titles", [this] { open<FollowersView>().moduleLayout.insert<TitleDisplayLayout>(0); }},
        {"experienced",
         [this] { arrange([](server::Gladiator &gladiator) { gladiator.experience *= 2; }); }},
        {"wounded",
         [this] { arrange([](server::Gladiator &gladiator) { gladiator.vigor.value = 9; }); }},
        {"alone",
         [this] {
             // The call goes straight to the server, so the client learns that the ludus is gone
             // only through the update that follows.
             server.call("ludusQuit", {player, "Monkeys"});
             app().updateAllStats();
         }},
        {"missio",
         [this] {
             arrange([](server::Gladiator &gladiator) { gladiator.stats = {5000, 200, 5000}; });
             // Only the next duel's reply is rewritten, to a MISSIO without a reward, so this must
             // come before the attack.
             net.rewriteOnce("combatArenaDuelsForge",
                             withCombat({{"attacker_results", "MISSIO"}, {"reward", ""}}));
         }},
    };
};
