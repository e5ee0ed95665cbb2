#pragma once

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server commands of the map, its players, mobs, NPCs and combat, and the server texts: each command has
// its named handler here, registered with the command table. A handler whose area is not built yet reads
// nothing; the message is then dropped as an unhandled one would be. The world handlers log a
// message they cannot apply and change nothing.
class GameMessageHandlers {
 public:
  static void Register(CommandTable& table);

  // -108: system text to chat and the top notice
  static void OnSystemTextChatTopNotice(Message& msg);
  // -107: information text to the screen message (and chat)
  static void OnInformationTextScreenMessageChat(Message& msg);
  // -106: system text to chat and a yellow screen message
  static void OnSystemTextChatYellowScreenMessage(Message& msg);
  // -105: system text to chat and a red screen message
  static void OnSystemTextChatRedScreenMessage(Message& msg);
  // -104: map change begins (HUD and tree images reset)
  static void OnMapChangeBeginsHUDTreeImagesReset(Message& msg);
  // -103: join a map: world reset, then the map record
  static void OnJoinMapWorldResetThenMapRecord(Message& msg);
  // -102: another player enters the map
  static void AddChar(Message& msg);
  // -101: another player leaves the map
  static void OnReceiveCharLeftMap(Message& msg);
  // -99: a player's worn items
  static void OnReceiveCharEquipmentUpdate(Message& msg);
  // -98: a player's full record
  static void OnReceiveCharInfoUpdate(Message& msg);
  // -88: a player's clan name and role
  static void OnReceiveCharClanTag(Message& msg);
  // -85: own mp and one skill's cooldown
  static void OnReceiveSkillCooldownAndMp(Message& msg);
  // -55: mob hp, max hp, exp, boss level, status
  static void OnReceiveMobStatsUpdate(Message& msg);
  // -48: chat bubble over an NPC
  static void OnReceiveNpcChat(Message& msg);
  // -45: composite effect at a point
  static void OnCompositeEffectPoint(Message& msg);
  // -44: summoned mobs attack a player
  static void OnReceiveSummonAttackChar(Message& msg);
  // -43: summoned mobs attack a mob
  static void OnReceiveSummonAttackMob(Message& msg);
  // -36: mob hp
  static void OnReceiveMobHp(Message& msg);
  // -19, 84: a clone attacks a mob; a clone attacks a player
  static void OnReceivePhanThanAttack(Message& msg);
  // -15: a player's PK type
  static void OnReceiveCharPkFlag(Message& msg);
  // -13: a ground item changes owner or item
  static void OnReceiveItemMapUpdate(Message& msg);
  // -12: chat bubble over a mob
  static void OnReceiveMobChat(Message& msg);
  // -9: mob status and position
  static void OnReceiveMobStatusAndPosition(Message& msg);
  // -2: mob attacks mob
  static void OnReceiveMobAttackMob(Message& msg);
  // -1: mob walks to a point
  static void OnReceiveMobMove(Message& msg);
  // 0: mob removed
  static void OnReceiveMobRemove(Message& msg);
  // 1: mob spawns
  static void OnReceiveMobSpawn(Message& msg);
  // 2: NPC state and position
  static void OnNPCStatePosition(Message& msg);
  // 3: effect on a player
  static void OnReceivePlayCharEffect(Message& msg);
  // 4: timed action starts
  static void OnReceiveActionProgressStart(Message& msg);
  // 6: mob dies
  static void OnReceiveMobDeath(Message& msg);
  // 7: timed action ends
  static void OnReceiveActionProgressEnd(Message& msg);
  // 13: mob information popup lines
  static void OnReceiveMobInfoPopupData(Message& msg);
  // 15: status effect on a mob
  static void OnReceiveMobEffectAdd(Message& msg);
  // 16: status effect leaves a mob
  static void OnReceiveMobEffectRemove(Message& msg);
  // 17: skill cooldown starts
  static void OnReceiveSkillCooldownStart(Message& msg);
  // 20: player attacks player
  static void OnReceiveCharAttackChar(Message& msg);
  // 49: player revived
  static void OnReceiveCharRevive(Message& msg);
  // 50: status effect on a player
  static void OnReceiveCharEffectAdd(Message& msg);
  // 51: status effect leaves a player
  static void OnReceiveCharEffectRemove(Message& msg);
  // 52: mob takes damage
  static void OnReceiveMobDamaged(Message& msg);
  // 55: player takes damage
  static void OnReceiveCharDamaged(Message& msg);
  // 56: mob attacks a player
  static void OnReceiveMobAttackChar(Message& msg);
  // 57: mob respawns
  static void OnReceiveMobRespawn(Message& msg);
  // 58: ground item removed
  static void OnReceiveItemMapRemoved(Message& msg);
  // 59: ground item picked up
  static void OnReceiveItemMapPickedUp(Message& msg);
  // 60: mob drops an item
  static void OnReceiveMobDropItem(Message& msg);
  // 61: player attacks a mob
  static void OnReceiveCharAttackMob(Message& msg);
  // 64: own mp, max mp, hp, max hp
  static void OwnUpdateMp(Message& msg);
  // 65: own mp, max mp, hp, max hp
  static void OwnUpdateMpFull(Message& msg);
  // 66: own mp, max mp, hp, max hp
  static void OwnUpdateHp(Message& msg);
  // 67: own mp, max mp, hp, max hp
  static void OwnUpdateHpFull(Message& msg);
  // 68: another player's mp (the payload names the player)
  static void OtherUpdateMp(Message& msg);
  // 69: another player's max mp (the payload names the player)
  static void OtherUpdateMpFull(Message& msg);
  // 70: another player's hp (the payload names the player)
  static void OtherUpdateHp(Message& msg);
  // 71: another player's max hp (the payload names the player)
  static void OtherUpdateHpFull(Message& msg);
  // 102: a player is placed
  static void OnReceiveCharSetPosition(Message& msg);
  // 111: a player drops an item
  static void OnReceiveCharDropItem(Message& msg);
  // 123: another player moves
  static void OnReceiveCharMove(Message& msg);
  // -14: close the top feature window
  static void CloseTopFeatureWindow(Message& msg);
};

}  // namespace Nuvero::Game
