/*
 * Stores and lists the posts on gladiators' tribunes, on ludus boards and in the chat. What
 * players type is checked for swearing and turned into HTML first, while notify, announce and say
 * take finished HTML. All posts get their id and time from stamped. Boards keep the newest post
 * first and the chat keeps it last, so they are trimmed from opposite ends.
 */
#include "server/features/Boards.h"

#include "server/features/Words.h"
#include "server/wire/Procedure.h"

#include <QDateTime>

namespace server {
namespace {

constexpr qsizetype postsKept = 40;

Post stamped(Call &call, Post post)
{
    post.id = ++call.world.editRealm().lastPostId;
    post.time = call.now;
    return post;
}

/// Adds a post at the top, and drops the oldest that is not of the `lasting` category.
void pin(QList<Post> &board, const Post &post, QStringView lasting)
{
    board.prepend(post);
    // Going from the end keeps the remaining indexes valid after a removal. The new post at 0 is
    // spared, so a board full of lasting posts may exceed the limit.
    for (qsizetype index = board.size() - 1; index > 0 && board.size() > postsKept; --index) {
        if (board[index].category != lasting)
            board.removeAt(index);
    }
}

Rows postRows(const QList<Post> &board)
{
    return rowsOf(board, [](const Post &post) {
        return Record{
            {"id", post.id},
            {"attacker_id", post.sender},
            {"category", post.category},
            {"desc", post.html},
            {"timestamp_post", post.time},
            {"date",
             QDateTime::fromSecsSinceEpoch(post.time, Qt::UTC).toString("yyyy,MM,dd,HH,mm")},
        };
    });
}

std::optional<Post> typedPost(const Gladiator &author, const QString &category, const QString &text)
{
    // Without this, players could post as "note" or "request", which pin does not drop.
    require(category == u"chat", "Only the heralds may post that.");
    require(!swears(text), "Mind your tongue, gladiator.");
    const QString html = lineToHtml(text);
    // Blank text is no error: nothing is posted and the caller still answers OK.
    if (html.isEmpty())
        return {};
    return Post{.sender = author.name, .category = category, .html = html};
}

Rows readTribune(Call &, Gladiator &gladiator)
{
    gladiator.lastPostRead = gladiator.tribune.value(0).id;
    return postRows(gladiator.tribune);
}

Record postOnTribune(Call &call, const QString &owner, Gladiator &author, const QString &category,
                     const QString &text)
{
    require(call.world.gladiators.find(owner), "There is no gladiator of that name.");
    if (const std::optional<Post> post = typedPost(author, category, text))
        notify(call, call.world.gladiators.edit(owner), *post);
    return {{"UPDATED", outcome("OK")}};
}

Rows readLudusBoard(Call &call, const QString &name)
{
    const Ludus *ludus = call.world.ludi.find(name);
    return ludus ? postRows(ludus->board) : Rows();
}

Record postOnLudusBoard(Call &call, Ludus &ludus, Gladiator &author, const QString &category,
                        const QString &text)
{
    require(author.ludus == ludus.name, "Only members may post on this board.");
    if (const std::optional<Post> post = typedPost(author, category, text))
        announce(call, ludus, *post);
    return {{"UPDATED", outcome("OK")}};
}

Rows chatSince(Call &call, const QString &lastSeen)
{
    Rows rows;
    for (const Post &line : call.world.realm().chat) {
        if (line.id > lastSeen.toLongLong()) {
            rows.append(Record{{"id", line.id},
                               {"character_id", line.sender},
                               {"desc", line.html},
                               {"timestamp_post", line.time}});
        }
    }
    return rows;
}

Rows chat(Call &call, Gladiator &author, const QString &text, const QString &lastSeen)
{
    if (swears(text))
        refuseWith("SWEAR");
    // The line is added before the chat is read, so the reply includes it. Blank text just fetches
    // what is new.
    if (const QString html = lineToHtml(text); !html.isEmpty())
        say(call, author.name, html);
    return chatSince(call, lastSeen);
}

Rows newestChatLine(Call &call)
{
    const Rows lines = chatSince(call, "0");
    // With no lines this is mid(-1), which gives an empty list.
    return lines.mid(lines.size() - 1);
}

} // namespace

void notify(Call &call, Gladiator &gladiator, Post post)
{
    // The one note holds the transfer code, which must not scroll away.
    if (!gladiator.rival)
        pin(gladiator.tribune, stamped(call, std::move(post)), u"note");
}

void announce(Call &call, Ludus &ludus, Post post)
{
    pin(ludus.board, stamped(call, std::move(post)), u"request");
}

void say(Call &call, const QString &sender, const QString &html)
{
    QList<Post> &lines = call.world.editRealm().chat;
    lines.append(stamped(call, {.sender = sender, .html = html}));
    // Lines arrive one at a time, so removing one is enough.
    if (lines.size() > postsKept)
        lines.removeFirst();
}

Procedures boardProcedures()
{
    return {
        {"updateTribune", readTribune},    {"addTribunePost", postOnTribune},
        {"ludusTribune", readLudusBoard},  {"ludusPost", postOnLudusBoard},
        {"chatMessages", chatSince},       {"chatUpdate", chat},
        {"chatHeartbeat", newestChatLine},
    };
}

} // namespace server
