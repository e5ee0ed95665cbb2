// The requests of the map, non-player characters, zones, server dialogs and
// quests, and the raw movement frames.
#include "core/Message.h"
#include "net/GameService.h"
#include "net/MovementFrame.h"
#include "net/Session.h"

namespace Nuvero::Game {

void GameService::RequestNextMap() {
  Send(127);
}

void GameService::RequestMapReload() {
  Send(-38);
}

// Ids of items, non-player characters and mobs go out as 16-bit values here, although the
// parameters are wider.
void GameService::PickUpItem(int itemMapId) {
  SendWithShort(Create(59), itemMapId);
}

void GameService::TalkToNpc(int npcId) {
  SendWithShort(Create(54), npcId);
}

void GameService::InteractWithMob(int mobId) {
  SendWithShort(Create(-8), mobId);
}

// Differs from InteractWithMob only by the sign of the command, 8 against -8; the body is the same
// mob id.
void GameService::StartHarvest(int mobId) {
  SendWithShort(Create(8), mobId);
}

void GameService::TeleportToPlayer(std::u16string_view playerName) {
  SendWithText(Create(-123, -52), playerName);
}

// Five 16-bit values in a fixed order, ten bytes in all. They have the same type, so exchanging
// two of them goes unnoticed by the compiler.
void GameService::TeleportToTarget(int mapId, int npcId, int targetId, int x, int y) {
  auto message = Create(-123, -49);
  message->WriteShort(mapId);
  message->WriteShort(npcId);
  message->WriteShort(targetId);
  message->WriteShort(x);
  message->WriteShort(y);
  Send(message);
}

void GameService::CloseServerConversation() {
  Send(-123, -51);
}

void GameService::CancelActionProgress() {
  Send(7);
}

// The text comes first and the fixed-width fields follow: a 16-bit request id, then a 32-bit
// quantity.
void GameService::SubmitServerInput(std::u16string_view text, int requestId, int32_t quantity) {
  auto message = Create(-33);
  message->WriteUTF(text);
  message->WriteShort(requestId);
  message->WriteInt(quantity);
  Send(message);
}

void GameService::SelectNpcMenuOption(int npcId, int option) {
  auto message = Create(53);
  message->WriteShort(npcId);
  message->WriteByte(option);
  Send(message);
}

// Uses the same command, 53, as the overload without a sub-option. The body has four bytes instead
// of three, so passing 0 as sub-option is not the same message as leaving it out.
void GameService::SelectNpcMenuOption(int npcId, int option, int subOption) {
  auto message = Create(53);
  message->WriteShort(npcId);
  message->WriteByte(option);
  message->WriteByte(subOption);
  Send(message);
}

void GameService::SelectServerMenuOption(int option) {
  SendWithByte(Create(5), option);
}

void GameService::RequestZoneList() {
  Send(-6);
}

void GameService::ChangeZone(int zone) {
  SendWithByte(Create(-7), zone);
}

// ---- Quests -----------------------------------------------------------------

void GameService::AcceptQuest() {
  Send(11);
}

void GameService::CompleteQuest() {
  Send(10);
}

// Sends command 10 like the overload without items, but with the list of item slots as its body.
void GameService::CompleteQuest(ItemSlots deliveredItems) {
  SendWithIndexList(Create(10), deliveredItems);
}

void GameService::CloseQuestDialog() {
  Send(12);
}

void GameService::CancelQuest() {
  Send(9);
}

// ---- Movement -----------------------------------------------------------------

void GameService::WalkTo(int x, int y) {
  // WalkTo and MoveTo have the same five-byte layout and differ only in the first byte. Movement
  // goes straight to the session as raw bytes and does not pass through Create and Send.
  SendMovement(MovementFrame::WalkTo, x, y);
}

void GameService::WalkByX(int dx) {
  SendMovement(MovementFrame::WalkByX, dx);
}

void GameService::WalkByY(int dy) {
  SendMovement(MovementFrame::WalkByY, dy);
}

void GameService::MoveTo(int x, int y) {
  SendMovement(MovementFrame::MoveTo, x, y);
}

void GameService::MoveByX(int dx) {
  SendMovement(MovementFrame::MoveByX, dx);
}

void GameService::MoveByY(int dy) {
  SendMovement(MovementFrame::MoveByY, dy);
}

// Coordinates have to lie within -32768 to 32767, because the casts keep only the low 16 bits:
// 40000 would leave as -25536.
void GameService::SendMovement(int command, int x, int y) {
  Session::GetInstance().EnqueueMovement(
      MovementFrame::ToPoint(static_cast<int8_t>(command), static_cast<int16_t>(x), static_cast<int16_t>(y)));
}

// A step has to lie within -128 to 127; the cast would turn 200 into -56. Longer ways need the
// overload with a point, which is chosen by its third argument.
void GameService::SendMovement(int command, int delta) {
  Session::GetInstance().EnqueueMovement(
      MovementFrame::ByStep(static_cast<int8_t>(command), static_cast<int8_t>(delta)));
}

}  // namespace Nuvero::Game
