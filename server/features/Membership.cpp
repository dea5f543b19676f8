/*
 * Moves gladiators in and out of ludi and changes who leads them. The procedures listed at the end
 * check whether a move is allowed, then leave the change to admit, askToJoin, answerRequest and
 * leaveLudus, which rely on their callers for those checks. Membership is kept on both sides, in
 * the gladiator's ludus and in the name lists of the ludus, and the two have to change together. A
 * request to join lives as a post on the board: its category is "request" while it waits, and
 * "good" or "bad" once answered.
 */
#include "server/features/Boards.h"
#include "server/features/Ludi.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

namespace server {
namespace {

// An existing membership is looked at before the room, so a member who applies to a full ludus
// hears ALREADYJOINED. admit looks at neither, so whoever calls it must have settled both
// beforehand.
void requireRoomFor(const Ludus &ludus, const Gladiator &gladiator)
{
    if (!gladiator.ludus.isEmpty())
        refuseWith(outcome("FAILED", "ALREADYJOINED"));
    if (isFull(ludus))
        refuseWith(outcome("FAILED", "MAXMEMBERS"));
}

Record join(Call &call, Gladiator &gladiator, Ludus &ludus)
{
    requireRoomFor(ludus, gladiator);
    // Joining at once needs an open ludus, while request turns away only at a closed one, so an
    // open ludus can be asked as well as joined.
    require(ludus.recruitment == Ludus::Open, "This ludus does not take just anyone.");
    admit(call, ludus, gladiator);
    return accepted(call, gladiator, {{"status", "OK"}, {"LUDUS", ludusSummary(ludus)}});
}

Record request(Call &call, Gladiator &gladiator, Ludus &ludus)
{
    requireRoomFor(ludus, gladiator);
    require(ludus.recruitment != Ludus::Closed, "This ludus is closed to recruits.");
    if (hasAsked(ludus, gladiator.name))
        refuseWith(outcome("FAILED", "ALREADYREQUESTED"));
    askToJoin(call, ludus, gladiator);
    return outcome("OK");
}

Record processRequest(Call &call, Gladiator &officer, const QString &applicant, Ludus &ludus,
                      const QString &decision, const QString &postId)
{
    require(ludus.isOfficer(officer.name), "Only the lanista and the elders may answer requests.");
    const Post *post = findBy(std::as_const(ludus.board), &Post::id, postId.toLongLong());
    // Answering a post changes its category, so a second answer to the same request, from another
    // officer or a resend, stops here and the applicant is not admitted twice.
    require(post && post->category == u"request" && post->sender == applicant
                && (decision == u"true" || decision == u"false"),
            "That request is no longer open.");

    const Gladiator *gladiator = call.world.gladiators.find(applicant);
    // A "true" for an applicant who no longer exists is carried out as a refusal, which still
    // closes the post. When the applicant does exist, the room is checked before answerRequest
    // touches the post, so a full ludus leaves the request waiting.
    const bool accept = gladiator && decision == u"true";
    if (accept)
        requireRoomFor(ludus, *gladiator);
    const Post answer = answerRequest(call, ludus, post->id, accept);
    return {{"status", "OK"},
            {"reason", ""},
            {"desc", answer.html},
            {"color", answer.category},
            {"LUDUS", ludusSummary(ludus)}};
}

// Leaving costs the gladiator their fame. The test for an empty name matters: without it, a
// gladiator with no ludus who sent an empty name would match and lose their fame for nothing.
Record quit(Call &call, Gladiator &gladiator, const QString &ludus)
{
    // There is no nonce, so a resend finds the gladiator gone already.
    if (gladiator.ludus == ludus && !ludus.isEmpty()) {
        leaveLudus(call, gladiator);
        gladiator.fame = 0;
    }
    return accepted(call, gladiator);
}

Record updateMember(Call &call, Gladiator &officer, const QString &name, Ludus &ludus,
                    const QString &action)
{
    // An order out of the player's rank is refused as an outcome, which leaves the player where
    // they were, as the lists that showed them the order may be older than the ludus.
    const bool isElder = ludus.elders.contains(name);
    // The lanista may do anything to any other member. An elder may only oust, and not another
    // elder. Nobody can act on the lanista or on themselves, so "lead" is how a lanista hands over
    // the post.
    if (!ludus.isOfficer(officer.name) || !ludus.members.contains(name) || name == ludus.lanista
        || name == officer.name
        || (officer.name != ludus.lanista && (action != u"oust" || isElder)))
        refuseUpdate("NOTALLOWED");

    Gladiator &member = call.world.gladiators.edit(name);
    const auto proclaim = [&](const char *category, const QString &news) {
        const Post post{.category = category, .html = name + news + ludus.name + u'.'};
        announce(call, ludus, post);
        notify(call, member, post);
    };
    if (action == u"promote") {
        if (!isElder) {
            ludus.elders.append(name);
            proclaim("good", " is now an elder of ");
        }
    } else if (action == u"demote") {
        if (ludus.elders.removeOne(name))
            proclaim("bad", " is no longer an elder of ");
    } else if (action == u"lead") {
        // The name leaves the elders before it becomes lanista, so it never stands in both places.
        // The exchange puts the old lanista among the elders: with lanista A and elders B and C,
        // "lead" for B gives lanista B and elders C and A.
        ludus.elders.removeOne(name);
        ludus.elders.append(std::exchange(ludus.lanista, name));
        proclaim("good", " is now the lanista of ");
    } else if (action == u"oust") {
        // The ousting is told before the member is taken out, and leaveLudus then adds its own
        // note that they have left.
        proclaim("bad", " has been ousted from ");
        leaveLudus(call, member);
    } else {
        // Only the lanista gets this far with an unknown action, as an elder's was refused above.
        refuse("That is not in an officer's power.");
    }
    return {{"UPDATED", outcome("OK")}, {"LUDUS", ludusSummary(ludus)}};
}

} // namespace

qsizetype capacityOf(const Ludus &ludus)
{
    // Ten places, and two more for each level of the quarters: at level 3 there is room for 16.
    return 10 + 2 * ludus.buildings["quarters"];
}

bool isFull(const Ludus &ludus)
{
    return ludus.members.size() >= capacityOf(ludus);
}

void admit(Call &call, Ludus &ludus, Gladiator &gladiator)
{
    ludus.members.append(gladiator.name);
    gladiator.ludus = ludus.name;
    gladiator.donations = 0;
    announce(call, ludus, {.category = "note", .html = gladiator.name + " has joined the ludus."});
}

void leaveLudus(Call &call, Gladiator &gladiator)
{
    if (gladiator.ludus.isEmpty())
        return;
    // Clears the gladiator's side and finds the ludus by the old name in one step.
    Ludus &ludus = call.world.ludi.edit(std::exchange(gladiator.ludus, {}));
    ludus.members.removeOne(gladiator.name);
    ludus.elders.removeOne(gladiator.name);
    // A ludus ends with its last member. The return is needed, as the reference to it must not be
    // used after the removal.
    if (ludus.members.isEmpty()) {
        call.world.ludi.remove(ludus.name);
        return;
    }
    // The leaver is out of both lists by now and cannot be picked to follow themselves. The first
    // elder takes over and stops being an elder; without elders it falls to the first member.
    if (ludus.lanista == gladiator.name)
        ludus.lanista = ludus.elders.isEmpty() ? ludus.members.first() : ludus.elders.takeFirst();
    announce(call, ludus, {.category = "note", .html = gladiator.name + " has left the ludus."});
}

void askToJoin(Call &call, Ludus &ludus, const Gladiator &applicant)
{
    announce(call, ludus,
             {.sender = applicant.name,
              .category = "request",
              .html = QString("<b>%1</b>, a level %2 %3, asks to join the ludus.")
                          .arg(applicant.name, QString::number(applicant.level),
                               applicant.gladiatorClass)});
}

// Needs the id of a post that is on the board, as the result of the search is used unchecked. An
// accepted applicant must be without a ludus and have room waiting.
Post answerRequest(Call &call, Ludus &ludus, Amount requestId, bool accept)
{
    Post &post = *findBy(ludus.board, &Post::id, requestId);
    post.category = accept ? "good" : "bad";
    post.html = post.sender + (accept ? " was accepted into " : " was turned away from ")
                + ludus.name + u'.';
    // A copy is used from here on, because admit announces to the same ludus while the reference
    // points into its board.
    Post answer = post;
    if (call.world.gladiators.find(answer.sender)) {
        Gladiator &applicant = call.world.gladiators.edit(answer.sender);
        notify(call, applicant, answer);
        if (accept)
            admit(call, ludus, applicant);
    }
    return answer;
}

bool hasAsked(const Ludus &ludus, const QString &applicant)
{
    return std::ranges::any_of(ludus.board, [&](const Post &post) {
        return post.category == u"request" && post.sender == applicant;
    });
}

Procedures membershipProcedures()
{
    return {
        {"ludusJoin", join},
        {"ludusJoinRequest", request},
        {"ludusProcessRequest", processRequest},
        {"ludusQuit", quit},
        {"ludusUpdateMember", updateMember},
    };
}

} // namespace server
