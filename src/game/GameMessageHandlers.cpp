#include "game/GameMessageHandlers.h"

#include <exception>

#include "core/Message.h"
#include "core/Utils.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"

namespace Nuvero::Game {

void GameMessageHandlers::Register(CommandTable& table) {
  table.Register(-108, OnSystemTextChatTopNotice);
  table.Register(-107, OnInformationTextScreenMessageChat);
  table.Register(-106, OnSystemTextChatYellowScreenMessage);
  table.Register(-105, OnSystemTextChatRedScreenMessage);
  table.Register(-104, OnMapChangeBeginsHUDTreeImagesReset);
  table.Register(-103, OnJoinMapWorldResetThenMapRecord);
  table.Register(-102, AddChar);
  table.Register(-101, OnReceiveCharLeftMap);
  table.Register(-99, OnReceiveCharEquipmentUpdate);
  table.Register(-98, OnReceiveCharInfoUpdate);
  table.Register(-88, OnReceiveCharClanTag);
  table.Register(-85, OnReceiveSkillCooldownAndMp);
  table.Register(-55, OnReceiveMobStatsUpdate);
  table.Register(-48, OnReceiveNpcChat);
  table.Register(-45, OnCompositeEffectPoint);
  table.Register(-44, OnReceiveSummonAttackChar);
  table.Register(-43, OnReceiveSummonAttackMob);
  table.Register(-36, OnReceiveMobHp);
  table.Register(-19, OnReceivePhanThanAttack);
  table.Register(-15, OnReceiveCharPkFlag);
  table.Register(-13, OnReceiveItemMapUpdate);
  table.Register(-12, OnReceiveMobChat);
  table.Register(-9, OnReceiveMobStatusAndPosition);
  table.Register(-2, OnReceiveMobAttackMob);
  table.Register(-1, OnReceiveMobMove);
  table.Register(0, OnReceiveMobRemove);
  table.Register(1, OnReceiveMobSpawn);
  table.Register(2, OnNPCStatePosition);
  table.Register(3, OnReceivePlayCharEffect);
  table.Register(4, OnReceiveActionProgressStart);
  table.Register(6, OnReceiveMobDeath);
  table.Register(7, OnReceiveActionProgressEnd);
  table.Register(13, OnReceiveMobInfoPopupData);
  table.Register(15, OnReceiveMobEffectAdd);
  table.Register(16, OnReceiveMobEffectRemove);
  table.Register(17, OnReceiveSkillCooldownStart);
  table.Register(20, OnReceiveCharAttackChar);
  table.Register(49, OnReceiveCharRevive);
  table.Register(50, OnReceiveCharEffectAdd);
  table.Register(51, OnReceiveCharEffectRemove);
  table.Register(52, OnReceiveMobDamaged);
  table.Register(55, OnReceiveCharDamaged);
  table.Register(56, OnReceiveMobAttackChar);
  table.Register(57, OnReceiveMobRespawn);
  table.Register(58, OnReceiveItemMapRemoved);
  table.Register(59, OnReceiveItemMapPickedUp);
  table.Register(60, OnReceiveMobDropItem);
  table.Register(61, OnReceiveCharAttackMob);
  table.Register(64, OwnUpdateMp);
  table.Register(65, OwnUpdateMpFull);
  table.Register(66, OwnUpdateHp);
  table.Register(67, OwnUpdateHpFull);
  table.Register(68, OtherUpdateMp);
  table.Register(69, OtherUpdateMpFull);
  table.Register(70, OtherUpdateHp);
  table.Register(71, OtherUpdateHpFull);
  table.Register(84, OnReceivePhanThanAttack);
  table.Register(102, OnReceiveCharSetPosition);
  table.Register(111, OnReceiveCharDropItem);
  table.Register(123, OnReceiveCharMove);
  table.Register(-14, CloseTopFeatureWindow);
}

void GameMessageHandlers::OnSystemTextChatTopNotice(Message&) {}

void GameMessageHandlers::OnInformationTextScreenMessageChat(Message&) {}

void GameMessageHandlers::OnSystemTextChatYellowScreenMessage(Message&) {}

void GameMessageHandlers::OnSystemTextChatRedScreenMessage(Message&) {}

void GameMessageHandlers::OnMapChangeBeginsHUDTreeImagesReset(Message&) {}

void GameMessageHandlers::OnJoinMapWorldResetThenMapRecord(Message& msg) {
  GameScreen::GetInstance()->OnReceiveJoinMap(msg);
}

void GameMessageHandlers::AddChar(Message& msg) {
  try {
    // A record cut short is logged by its reader and adds nobody.
    GameScreen::GetInstance()->AddChar(msg);
  } catch (const std::exception& error) {
    Utils::Println(error, "AddChar");
  }
}

void GameMessageHandlers::OnReceiveCharLeftMap(Message&) {}

void GameMessageHandlers::OnReceiveCharEquipmentUpdate(Message&) {}

void GameMessageHandlers::OnReceiveCharInfoUpdate(Message&) {}

void GameMessageHandlers::OnReceiveCharClanTag(Message&) {}

void GameMessageHandlers::OnReceiveSkillCooldownAndMp(Message&) {}

void GameMessageHandlers::OnReceiveMobStatsUpdate(Message&) {}

void GameMessageHandlers::OnReceiveNpcChat(Message&) {}

void GameMessageHandlers::OnCompositeEffectPoint(Message&) {}

void GameMessageHandlers::OnReceiveSummonAttackChar(Message&) {}

void GameMessageHandlers::OnReceiveSummonAttackMob(Message&) {}

void GameMessageHandlers::OnReceiveMobHp(Message&) {}

void GameMessageHandlers::OnReceivePhanThanAttack(Message&) {}

void GameMessageHandlers::OnReceiveCharPkFlag(Message&) {}

void GameMessageHandlers::OnReceiveItemMapUpdate(Message&) {}

void GameMessageHandlers::OnReceiveMobChat(Message&) {}

void GameMessageHandlers::OnReceiveMobStatusAndPosition(Message&) {}

void GameMessageHandlers::OnReceiveMobAttackMob(Message&) {}

void GameMessageHandlers::OnReceiveMobMove(Message&) {}

void GameMessageHandlers::OnReceiveMobRemove(Message&) {}

void GameMessageHandlers::OnReceiveMobSpawn(Message&) {}

void GameMessageHandlers::OnNPCStatePosition(Message&) {}

void GameMessageHandlers::OnReceivePlayCharEffect(Message&) {}

void GameMessageHandlers::OnReceiveActionProgressStart(Message&) {}

void GameMessageHandlers::OnReceiveMobDeath(Message&) {}

void GameMessageHandlers::OnReceiveActionProgressEnd(Message&) {}

void GameMessageHandlers::OnReceiveMobInfoPopupData(Message&) {}

void GameMessageHandlers::OnReceiveMobEffectAdd(Message&) {}

void GameMessageHandlers::OnReceiveMobEffectRemove(Message&) {}

void GameMessageHandlers::OnReceiveSkillCooldownStart(Message&) {}

void GameMessageHandlers::OnReceiveCharAttackChar(Message&) {}

void GameMessageHandlers::OnReceiveCharRevive(Message&) {}

void GameMessageHandlers::OnReceiveCharEffectAdd(Message&) {}

void GameMessageHandlers::OnReceiveCharEffectRemove(Message&) {}

void GameMessageHandlers::OnReceiveMobDamaged(Message&) {}

void GameMessageHandlers::OnReceiveCharDamaged(Message&) {}

void GameMessageHandlers::OnReceiveMobAttackChar(Message&) {}

void GameMessageHandlers::OnReceiveMobRespawn(Message&) {}

void GameMessageHandlers::OnReceiveItemMapRemoved(Message&) {}

void GameMessageHandlers::OnReceiveItemMapPickedUp(Message&) {}

void GameMessageHandlers::OnReceiveMobDropItem(Message&) {}

void GameMessageHandlers::OnReceiveCharAttackMob(Message&) {}

void GameMessageHandlers::OwnUpdateMp(Message&) {}

void GameMessageHandlers::OwnUpdateMpFull(Message&) {}

void GameMessageHandlers::OwnUpdateHp(Message&) {}

void GameMessageHandlers::OwnUpdateHpFull(Message&) {}

void GameMessageHandlers::OtherUpdateMp(Message&) {}

void GameMessageHandlers::OtherUpdateMpFull(Message&) {}

void GameMessageHandlers::OtherUpdateHp(Message&) {}

void GameMessageHandlers::OtherUpdateHpFull(Message&) {}

void GameMessageHandlers::OnReceiveCharSetPosition(Message&) {}

void GameMessageHandlers::OnReceiveCharDropItem(Message&) {}

void GameMessageHandlers::OnReceiveCharMove(Message&) {}

void GameMessageHandlers::CloseTopFeatureWindow(Message&) {}

}  // namespace Nuvero::Game
