#pragma once

#include "com/service/Procedure.h"

// Every procedure of the game server: its argument types, its name, its name on the wire where
// that differs, whether it waits quietly, whether its reply is ignored, and whether it changes the
// player's state without a nonce to tell it. In the comments "name" is the player's gladiator.
namespace remote {

using namespace argument;

// Start-up, account and shell.

/// name, game-centre id, time
inline constexpr Procedure<Text, Text, Number> getGladiator{
    {"getGladiator", "getGladiatorInit_forge2"}};
inline constexpr Procedure<> getZevaData{{"getZevaData"}};
/// name, class, name of the gladiator being reborn
inline constexpr Procedure<Text, Text, Text> createGladiator{
    {"createGladiator", "createGladiator_2", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// name, time, what to settle, nonce
inline constexpr Procedure<Text, Number, Text, NumberNonce> checkGladiatorStats{
    {"checkGladiatorStats", "checkGladiatorStats_forge", Waiting::Quiet}};
/// name, level, experience
inline constexpr Procedure<Text, Number, Number, Nonce> levelUpGladiator{
    {"levelUpGladiator", "forgeLevelUp", Waiting::Quiet}};
/// name, device report
inline constexpr Procedure<Text, Text> updateDevice{
    {"updateDevice", "updateDevice", Waiting::Quiet, Reply::Ignored}};
/// name, id of the news item
inline constexpr Procedure<Text, Text> updateReadUpdates{
    {"updateReadUpdates", "updateReadUpdates", Waiting::Quiet, Reply::Ignored}};
inline constexpr Procedure<> loadFAQs{{"loadFAQs"}};
/// name, note and log
inline constexpr Procedure<Text, LongText> sendLog{
    {"sendLog", "sendLog", Waiting::WithOverlay, Reply::Ignored}};
/// name, look, gender
inline constexpr Procedure<Text, Text, Text> updateAvatar{
    {"updateAvatar", "updateAvatar", Waiting::WithOverlay, Reply::Read, Effect::Changes}};

// Tasks, followers, skills and titles.

/// level
inline constexpr Procedure<Number> getTasks{{"getTasks", "getTasks_2"}};
/// name, task id
inline constexpr Procedure<Text, Text, Nonce> completeTask{{"completeTask", "completeTask_2"}};
/// name, follower id
inline constexpr Procedure<Text, Text, Nonce> recruitFollower{{"recruitFollower"}};
/// name, follower id
inline constexpr Procedure<Text, Text, Nonce> disbandFollower{{"disbandFollower"}};
inline constexpr Procedure<> getSkills{{"getSkills"}};
/// name, skill uid, points to add
inline constexpr Procedure<Text, Text, Number, Nonce> updateSkillPts{{"updateSkillPts"}};
/// name, points spent, then vigor, willpower, endurance, strength, fortitude, quickness
inline constexpr Procedure<Text, Number, Number, Number, Number, Number, Number, Number, Nonce>
    updateSkills{{"updateSkills"}};
/// name, title
inline constexpr Procedure<Text, Text> setNewTitle{
    {"setNewTitle", "setNewTitle", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// name, cost
inline constexpr Procedure<Text, Number, Nonce> cleanseGladiator{{"cleanseGladiator"}};

// Arena, pits, bounties and profiles.

/// name, defender
inline constexpr Procedure<Text, Text, Nonce, LoggedFlag, LoggedFlag, LoggedFlag> combatArena{
    {"combatArena", "combatArenaDuelsForge"}};
/// name, "fighter id:stage"
inline constexpr Procedure<Text, Text, Nonce> combatPits{{"combatPits", "combatPitsDuelForge"}};
inline constexpr Procedure<> getRanksAll{{"getRanksAll"}};
/// rows already loaded
inline constexpr Procedure<Number> getRanksLazy{{"getRanksLazy", "getRanksLazy", Waiting::Quiet}};
inline constexpr Procedure<> getBounty{{"getBounty"}};
/// target, name, tokens, coins, hide the payer
inline constexpr Procedure<Text, Text, Number, Number, Flag, Nonce> addBounty{{"addBounty"}};
/// gladiator to show
inline constexpr Procedure<Text> getGladiatorData{{"getGladiatorData", "getGladiatorData_forge2"}};
/// owner of the tribune, name, "chat", text
inline constexpr Procedure<Text, Text, Text, Text> addTribunePost{
    {"addTribunePost", "addTribunePost", Waiting::WithOverlay, Reply::Read, Effect::Changes}};

// Gear.

/// name, item id, what to raise
inline constexpr Procedure<Text, Text, Text, Nonce> forgeItem{{"forgeItem"}};
/// name, item id, area
inline constexpr Procedure<Text, Text, Text> forgeEquipItem{
    {"equipItem", "forgeEquipItem", Waiting::WithOverlay, Reply::Read, Effect::Changes}};

// Ludus, chat and tribune.

/// ludus
inline constexpr Procedure<Text> ludusGet{{"ludusGet", "ludusGet_2"}};
inline constexpr Procedure<> ludusFind{{"ludusFind"}};
/// name, ludus, description, recruitment, 0, 0, offensive and defensive style, emblem, background,
/// "0"
inline constexpr Procedure<Text, Text, Text, Number, Number, Number, Number, Number, Text, Text,
                           Text, Nonce>
    ludusCreate{{"ludusCreate"}};
/// name, ludus
inline constexpr Procedure<Text, Text> ludusJoin{
    {"ludusJoin", "ludusJoin", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// name, ludus
inline constexpr Procedure<Text, Text> ludusJoinRequest{
    {"ludusJoinRequest", "ludusJoinRequest", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// name, ludus
inline constexpr Procedure<Text, Text> ludusQuit{
    {"ludusQuit", "ludusQuit", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// name, ludus, description, recruitment, emblem, background, daily message
inline constexpr Procedure<Text, Text, Text, Number, Text, Text, Text> ludusUpdate{
    {"ludusUpdate", "ludusUpdate", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// name, member, that member's ludus, action
inline constexpr Procedure<Text, Text, Text, Text> ludusUpdateMember{
    {"ludusUpdateMember", "ludusUpdateMember", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// name, applicant, ludus, "true" or "false", id of the post
inline constexpr Procedure<Text, Text, Text, Text, Text> ludusProcessRequest{
    {"ludusProcessRequest", "ludusProcessRequest", Waiting::WithOverlay, Reply::Read,
     Effect::Changes}};
/// ludus, building id
inline constexpr Procedure<Text, Text, Nonce> ludusBuild{{"ludusBuild"}};
/// name, material, amount
inline constexpr Procedure<Text, Text, Text, Nonce> ludusDonate{{"ludusDonate"}};
/// ludus
inline constexpr Procedure<Text> ludusTribune{{"ludusTribune"}};
/// ludus, name, "chat", text
inline constexpr Procedure<Text, Text, Text, Text> ludusPost{
    {"ludusPost", "ludusPost", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// name
inline constexpr Procedure<Text> updateTribune{{"updateTribune"}};
/// id of the newest line seen
inline constexpr Procedure<Text> chatMessages{{"chatMessages", "chatMessages", Waiting::Quiet}};
/// name, message, id of the newest line seen
inline constexpr Procedure<Text, Text, Text> chatUpdate{
    {"chatUpdate", "chatUpdate", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
inline constexpr Procedure<> chatHeartbeat{{"chatHeartbeat", "chatHeartbeat", Waiting::Quiet}};

// Store and rewards.

/// name, product id, proof of purchase
inline constexpr Procedure<Text, Text, Secret, Nonce> buyTokens{{"buyTokens", "buyTokens_2"}};
/// name, offer
inline constexpr Procedure<Text, Text, Nonce> buyOffer{{"buyOffer", "forgeBuyOffer2"}};
/// name, number of satchels, occasion
inline constexpr Procedure<Text, Number, Text, Nonce> getChestRewards{
    {"getChestRewards", "forgeChestRewards"}};
/// name, rewards taken
inline constexpr Procedure<Text, TextList, Nonce> updateRewards{
    {"updateRewards", "forgeRewardsUpdate"}};
/// name, code
inline constexpr Procedure<Text, Secret, Nonce> usePromo{{"usePromo"}};
/// name, colour of the map
inline constexpr Procedure<Text, Text, Nonce> conscript{{"conscript"}};
/// name
inline constexpr Procedure<Text, Nonce> resetSkills{{"resetSkills"}};
/// amount, action, name
inline constexpr Procedure<Number, Text, Text, Nonce> changeCoffers{{"changeCoffers"}};
/// name, item id
inline constexpr Procedure<Text, Text, Nonce> exchangeItem{{"exchangeItem"}};
/// name, item id
inline constexpr Procedure<Text, Text, Nonce> sellBack{{"sellBack"}};
/// name, action, outcome
inline constexpr Procedure<Text, Text, Text> addHistory{
    {"addHistory", "addHistory", Waiting::Quiet, Reply::Ignored}};

// The list-style gear screens and the tabbed arena.

inline constexpr Procedure<> getTributes{{"getTributes"}};
/// level, marks
inline constexpr Procedure<Number, Text> setArena{{"setArena"}};
inline constexpr Procedure<> setArenaTutorial{{"setArenaTutorial"}};
/// name, defender, attacker's fame gain, defender's fame change
inline constexpr Procedure<Text, Text, Number, Number, Nonce> showMercy{{"showMercy"}};
/// marked gladiator, name
inline constexpr Procedure<Text, Text> removeMark{
    {"removeMark", "removeMark", Waiting::WithOverlay, Reply::Read, Effect::Changes}};
/// level, name
inline constexpr Procedure<Number, OptionalText> getEquipment{{"getEquipment", "getEquipment_3"}};
/// name, item id, cost, tutorial purchase
inline constexpr Procedure<Text, Text, Number, Flag, Nonce> buyItem{{"buyItem"}};
/// name, item id
inline constexpr Procedure<Text, Text, Nonce> sellItem{{"sellItem"}};

/// What the player is told waits for the server, for a call that they made and that changes their
/// state: "your task".
QString actionName(const ProcedureInfo &procedure);

} // namespace remote
