/*
 * Turns a procedure into the words that the player reads while an action waits for the server.
 * CallNode asks for them when it lists a waiting call that changes state and is sent with the
 * overlay.
 */
#include "com/service/Procedures.h"

#include <QHash>

namespace remote {

QString actionName(const ProcedureInfo &procedure)
{
    // Built once, at the first call. The keys are the log names, not the wire names, so
    // forgeEquipItem is found under "equipItem". They are compared as text, so a renamed procedure
    // keeps its entry.
    static const QHash<QString, QString> names = {
        {completeTask.name, "your task"},
        {recruitFollower.name, "the recruit"},
        {disbandFollower.name, "the farewell to a follower"},
        {updateSkillPts.name, "the skill point"},
        {updateSkills.name, "the stat points"},
        {setNewTitle.name, "your title"},
        {cleanseGladiator.name, "the cleansing"},
        {combatArena.name, "your duel"},
        {combatPits.name, "your pit fight"},
        {addBounty.name, "the bounty"},
        {addTribunePost.name, "your post"},
        {forgeItem.name, "the forge"},
        {forgeEquipItem.name, "the equip"},
        {ludusCreate.name, "the new ludus"},
        {ludusJoin.name, "joining the ludus"},
        {ludusJoinRequest.name, "the request to join"},
        {ludusQuit.name, "leaving the ludus"},
        {ludusUpdate.name, "the ludus's changes"},
        {ludusUpdateMember.name, "the member's change"},
        {ludusProcessRequest.name, "the answer to the request"},
        {ludusBuild.name, "the building"},
        {ludusDonate.name, "the donation"},
        {ludusPost.name, "your post"},
        {chatUpdate.name, "your chat line"},
        {buyTokens.name, "the purchase"},
        {buyOffer.name, "the refill"},
        {getChestRewards.name, "the satchels"},
        {updateRewards.name, "the rewards"},
        {usePromo.name, "the code"},
        {conscript.name, "the conscription"},
        {resetSkills.name, "the skill reset"},
        {changeCoffers.name, "the coffers"},
        {exchangeItem.name, "the exchange"},
        {sellBack.name, "the sale"},
        {showMercy.name, "the mercy"},
        {removeMark.name, "the mark's removal"},
        {buyItem.name, "the purchase"},
        {sellItem.name, "the sale"},
        {createGladiator.name, "your gladiator"},
        {updateAvatar.name, "your look"},
    };
    // A procedure without an entry still gets a phrase: levelUpGladiator would give "your order".
    // A new action needs its own entry above, or the player sees only this general one.
    return names.value(procedure.name, "your order");
}

} // namespace remote
