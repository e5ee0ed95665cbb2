// The character's requests: information and stats, titles, talents, beast
// skills, skills and combat, death and revival.
#include "core/Message.h"
#include "net/GameService.h"

namespace Nuvero::Game {

// Appends the four amounts and sends, for a message whose leading fields the caller has already
// filled: AddPotentialPoints passes command 62 with nothing written yet, while
// AddDisciplePotentialPoints has already written an id and an action byte. All four are plain
// ints, so swapped arguments compile and put points on the wrong stat.
void GameService::SendPotentialPoints(std::shared_ptr<Message> message, int strength, int chakra, int mp,
                                      int hp) {
  message->WriteShort(strength);
  message->WriteShort(chakra);
  message->WriteShort(mp);
  message->WriteShort(hp);
  // The handle is given up here, so every write has to come before this line.
  Send(std::move(message));
}

// Expects a message that already tells whose beast skill is meant: the character's requests pass
// it bare, the disciple's pass it with the disciple id written. Upgrade and removal use the same
// two fields, so only the command separates them.
void GameService::SendBeastSkillChoice(std::shared_ptr<Message> message, int skillIndex, bool payWithGold) {
  message->WriteByte(skillIndex);
  message->WriteBoolean(payWithGold);
  Send(std::move(message));
}

void GameService::ViewPlayerInfo(std::u16string_view playerName) {
  SendWithText(Create(34), playerName);
}

void GameService::ToggleSusanooOrSummon(int itemType) {
  SendWithByte(Create(-123, -19), itemType);
}

void GameService::RequestCharStats(std::u16string_view characterName) {
  SendWithText(Create(63), characterName);
}

void GameService::AddPotentialPoints(int strength, int chakra, int mp, int hp) {
  SendPotentialPoints(Create(62), strength, chakra, mp, hp);
}

void GameService::RequestCharSummary(std::u16string_view characterName) {
  SendWithText(Create(-123, -73), characterName);
}

void GameService::SelectTitle(int titleIndex) {
  SendWithByte(Create(-123, -74), titleIndex);
}

// Takes a mask rather than a single flag. It travels as a short, so bits above the sixteenth have
// no place in it.
void GameService::SetAppearanceHidden(int hiddenMask) {
  SendWithShort(Create(-123, -58), hiddenMask);
}

void GameService::SetCharInfoHidden(bool hidden) {
  SendWithBool(Create(-123, -109), hidden);
}

void GameService::RequestInnateTalentInfo() {
  Send(-123, -15);
}

void GameService::OpenInnateTalentSlot(int slotIndex, int currencyType) {
  auto message = Create(-123, -14);
  message->WriteByte(slotIndex);
  message->WriteByte(currencyType);
  Send(message);
}

void GameService::UpgradeBeastSkill(int skillIndex, bool payWithGold) {
  SendBeastSkillChoice(Create(-123, -28), skillIndex, payWithGold);
}

void GameService::RemoveBeastSkill(int skillIndex, bool payWithGold) {
  SendBeastSkillChoice(Create(-123, -26), skillIndex, payWithGold);
}

void GameService::ExpandBeastSkillSlots(int skillIndex) {
  SendWithByte(Create(-123, -18), skillIndex);
}

void GameService::SummonShadowClone() {
  Send(-123, -20);
}

void GameService::UnlockShadowCloneLimit() {
  Send(-123, -21);
}

// Shares command 61 with CastSkillOnMob; the absence of a mob id is what marks this form.
void GameService::CastSkill(int skillTemplateId) {
  SendWithShort(Create(61), skillTemplateId);
}

// With skill 5 and mob 12 the payload is the shorts 5 and 12, where CastSkill(5) ends after the 5.
void GameService::CastSkillOnMob(int skillTemplateId, int mobId) {
  auto message = Create(61);
  message->WriteShort(skillTemplateId);
  message->WriteShort(mobId);
  Send(message);
}

// Has its own command, and the target id is an int here, not a short as for a mob.
void GameService::CastSkillOnChar(int skillTemplateId, int32_t charId) {
  auto message = Create(20);
  message->WriteShort(skillTemplateId);
  message->WriteInt(charId);
  Send(message);
}

void GameService::UpgradeSkill(int skillTemplateId) {
  SendWithShort(Create(14), skillTemplateId);
}

void GameService::SelectSkill(int skillTemplateId) {
  SendWithShort(Create(126), skillTemplateId);
}

// Carries no payload, like ReviveInVillage and ReviveInPlace, so the command alone states the
// choice.
void GameService::LeaveToRespawnPoint() {
  Send(-123, -41);
}

void GameService::ReviveInVillage() {
  Send(48);
}

void GameService::ReviveInPlace() {
  Send(49);
}

void GameService::StartVendetta(std::u16string_view targetName) {
  SendWithText(Create(19), targetName);
}

void GameService::ChangePkMode(int mode) {
  SendWithByte(Create(-15), mode);
}

void GameService::RequestMobInfo(int mobId) {
  SendWithShort(Create(13), mobId);
}

}  // namespace Nuvero::Game
