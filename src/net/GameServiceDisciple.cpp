// The disciple's requests: command family -119, and the forging of its
// equipment under command -35.
#include "core/Message.h"
#include "net/GameService.h"

namespace Nuvero::Game {

// Returns the message unsent with the id already in it, so each caller appends its own fields
// after the id and must then send it. The action is the sub-command of -119.
std::shared_ptr<Message> GameService::CreateDiscipleRequest(int action, int32_t discipleId) {
  auto message = Create(-119, action);
  message->WriteInt(discipleId);
  return message;
}

void GameService::MoveDisciple(int32_t discipleId, int x, int y, int direction) {
  auto message = CreateDiscipleRequest(11, discipleId);
  message->WriteShort(x);
  message->WriteShort(y);
  message->WriteByte(direction);
  Send(message);
}

void GameService::RequestFusionStatus(int32_t discipleId) {
  Send(CreateDiscipleRequest(12, discipleId));
}

void GameService::ToggleFusion(int32_t discipleId, bool enable) {
  // The flag is turned into an explicit 1 or 0 byte.
  SendWithByte(CreateDiscipleRequest(13, discipleId), enable ? 1 : 0);
}

void GameService::UpgradeFusion(int32_t discipleId) {
  Send(CreateDiscipleRequest(14, discipleId));
}

// The id field of the shared header holds the master's id here, not a disciple's.
void GameService::RequestFusionAsset(int32_t masterId, bool attack, int level, int tier) {
  auto message = CreateDiscipleRequest(21, masterId);
  message->WriteByte(attack ? 1 : 0);
  message->WriteByte(level);
  message->WriteByte(tier);
  Send(message);
}

void GameService::RequestDisciplePotential(int32_t discipleId) {
  // Action 1 serves both viewing and adding points; the byte after the id selects which, and
  // viewing ends there.
  SendWithByte(CreateDiscipleRequest(1, discipleId), DisciplePotentialView);
}

void GameService::AddDisciplePotentialPoints(int32_t discipleId, int strength, int chakra, int mp, int hp) {
  auto message = CreateDiscipleRequest(1, discipleId);
  message->WriteByte(DisciplePotentialAdd);
  // The action byte must already be written, since SendPotentialPoints appends the four amounts
  // and sends at once.
  SendPotentialPoints(message, strength, chakra, mp, hp);
}

void GameService::SendDiscipleSkillAction(int32_t discipleId, int action, int skillTemplateId) {
  auto message = CreateDiscipleRequest(2, discipleId);
  message->WriteByte(action);
  // Tests the action as the signed byte that goes out, not as the int passed in. Action 2 is
  // followed by the skill id; 0 is not, and neither is 255, which becomes -1. Comparing the plain
  // int would add the short for 255 and change the payload's shape.
  if (static_cast<int8_t>(action) > 0) message->WriteShort(skillTemplateId);
  Send(message);
}

// The slot refers to the bag, while UnequipDiscipleItem names a slot to be emptied under action 7.
void GameService::EquipDiscipleItem(int32_t discipleId, int bagSlot) {
  SendWithShort(CreateDiscipleRequest(3, discipleId), bagSlot);
}

void GameService::ChangeDiscipleBehavior(int32_t discipleId, int behavior) {
  SendWithByte(CreateDiscipleRequest(4, discipleId), behavior);
}

void GameService::UnequipDiscipleItem(int32_t discipleId, int slot) {
  SendWithShort(CreateDiscipleRequest(7, discipleId), slot);
}

void GameService::RequestDiscipleBeastSkills(int32_t discipleId) {
  Send(CreateDiscipleRequest(8, discipleId));
}

void GameService::UpgradeDiscipleBeastSkill(int32_t discipleId, int skillIndex, bool payWithGold) {
  SendBeastSkillChoice(CreateDiscipleRequest(9, discipleId), skillIndex, payWithGold);
}

void GameService::RemoveDiscipleBeastSkill(int32_t discipleId, int skillIndex, bool payWithGold) {
  SendBeastSkillChoice(CreateDiscipleRequest(10, discipleId), skillIndex, payWithGold);
}

// Command -35 is also used by UpgradeHokageGear, which starts with a real item's container and
// index. Here fixed constants fill the leading fields in place of a target item.
void GameService::ForgeDiscipleEquipment(ItemSlots materials, int equipmentType, int32_t level, int element,
                                         int gender) {
  auto message = Create(-35);
  message->WriteByte(DiscipleForgeSourceType);
  message->WriteShort(DiscipleForgeNoTargetIndex);
  // The count is a constant and does not follow the list, so the caller must supply exactly that
  // many placed materials. With fewer or more, the type, level, element and gender behind them
  // would shift.
  message->WriteByte(DiscipleForgeMaterialCount);
  WritePlacedItemIndexes(*message, materials);
  message->WriteByte(equipmentType);
  message->WriteInt(level);
  message->WriteByte(element);
  message->WriteByte(gender);
  Send(message);
}

}  // namespace Nuvero::Game
