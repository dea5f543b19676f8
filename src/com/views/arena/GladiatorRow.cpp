/*
 * Fills the parts that rows of listed gladiators share, and opens a gladiator's profile or ludus
 * through the shell.
 */
#include "com/views/arena/GladiatorRow.h"

#include "com/utils/CallNode.h"

GladiatorRow::GladiatorRow(QObject *parent, const ListedGladiator &gladiator)
    : Component(parent)
{
    myName = gladiator.name;
    gladiatorname = gladiator.nameLine();
    lvlTxt = gladiator.level;
    ludus = gladiator.ludus;
    // A crest without a ludus is left out, which also keeps hasCrest false.
    if (!gladiator.ludus.isEmpty())
        ludusLogo = gladiator.crest;
    hasCrest.setBinding([this] { return !ludusLogo->isEmpty(); });
    levelLine.setBinding(
        [this] { return "Level " + lvlTxt + (ludus->isEmpty() ? QString() : "  ·  " + ludus); });
}

void GladiatorRow::view()
{
    shell().showEnemy(myName);
}

void GladiatorRow::initFind()
{
    visitLudus(this, ludus);
}

void visitLudus(QObject *owner, const QString &ludus)
{
    CallNode &node = CallNode::fresh(owner);
    // Connected before the call is sent. With the owner as context, Qt drops the connection if the
    // owner is destroyed before the reply comes.
    QObject::connect(
        &node, &CallNode::result, owner,
        [](const CallResult &reply) { shell().showPlayerLudus(reply); }, Qt::SingleShotConnection);
    node.sendCall(remote::ludusGet, ludus);
}

#include "moc_GladiatorRow.cpp"
