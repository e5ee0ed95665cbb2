/*
 * Binds server command numbers to static handlers and carries each message to the game screen or
 * the current screen. Register fills the table; from then on a handler runs when its command is
 * dispatched. The text handlers read their string here, add it to the chat log and show it on
 * whichever screen is current. Most of the others only wrap a GameScreen method of the same or a
 * similar name in GuardedMessage, so the payload is read there. The two map-change handlers also
 * reset state left from the old map.
 */
#include "game/GameMessageHandlers.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/Guarded.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "game/FloatingText.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"
#include "platform/Log.h"
#include "render/IconManager.h"
#include "ui/ChatLogView.h"
#include "ui/MainScreen.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// The literals are above the int32_t maximum, so they are written unsigned and cast to the signed
// colour type.
constexpr int32_t InfoWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t AlertRed = static_cast<int32_t>(0xFFFF0000u);

// Looks the instance up on each call, so no handler holds on to a particular game screen.
GameScreen& Game() {
  return *GameScreen::GetInstance();
}

// A world message that cannot be applied (cut short, a missing entity, an index
// outside its table) is logged and dropped.
template <typename Body>
void GuardedMessage(Message& msg, Body body) {
  // The label is passed as a callable, so its string is not built here. For command -36 it reads
  // "[Nuvero-World] bad message -36".
  Guarded([&] { return "[Nuvero-World] bad message " + std::to_string(msg.cmd); }, body);
}

}  // namespace

// Each number appears once in this list, while OnReceivePhanThanAttack is listed for two of them,
// -19 and 84. A new command needs a line here as well as its handler, or it never reaches the
// handler.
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

namespace {

// The server's texts also go to the chat log, as system notices.
void AddNotice(const std::u16string& text) {
  // Does not depend on a current screen, so a notice is logged even when there is nowhere to show
  // it.
  ChatLogView::AddMessage(ChatChannel::System, std::u16string(Localization::Caption::notification), text);
}

}  // namespace

void GameMessageHandlers::OnSystemTextChatTopNotice(Message& msg) {
  const std::u16string text = msg.ReadUTF();
  AddNotice(text);
  // The current screen may be null; the text is then only in the chat log.
  if (const auto screen = DataCenter::GetInstance().GetScreen())
    screen->ShowTopNotice(text, MainScreen::NoticeYellow);
}

void GameMessageHandlers::OnInformationTextScreenMessageChat(Message& msg) {
  // The text comes first in the payload and has to be read before the bytes left can be checked
  // for the flag.
  const std::u16string text = msg.ReadUTF();
  // The flag that keeps the text out of the chat log is read only when the message holds it.
  const bool keepOutOfChat = msg.Available() >= 1 && msg.ReadBoolean();
  // Written to the platform log whatever the flag says; the flag governs the chat log alone.
  Engine::Platform::Log::Info("<color=yellow>[Nuvero-Handler] Server gửi InfoMessage dialog: '" +
                              TextUtils::ToUtf8(text) + "'</color>");
  // A message that holds only the text leaves the flag false, so it goes to the chat log. A flag
  // of true leaves just the screen message.
  if (!keepOutOfChat) AddNotice(text);
  if (const auto screen = DataCenter::GetInstance().GetScreen()) screen->ShowMessage(text, InfoWhite);
}

// Differs from the top notice in the call on the screen: ShowMessage instead of ShowTopNotice, in
// the same yellow.
void GameMessageHandlers::OnSystemTextChatYellowScreenMessage(Message& msg) {
  const std::u16string text = msg.ReadUTF();
  AddNotice(text);
  if (const auto screen = DataCenter::GetInstance().GetScreen())
    screen->ShowMessage(text, MainScreen::NoticeYellow);
}

void GameMessageHandlers::OnSystemTextChatRedScreenMessage(Message& msg) {
  const std::u16string text = msg.ReadUTF();
  AddNotice(text);
  if (const auto screen = DataCenter::GetInstance().GetScreen()) screen->ShowMessage(text, AlertRed);
}

// The payload is not read; the command's arrival is the whole signal.
void GameMessageHandlers::OnMapChangeBeginsHUDTreeImagesReset(Message&) {
  auto& game = Game();
  DataCenter::GetInstance().InvalidateHudCache();
  // The player's clone belongs to the map being left, so the reference to it is dropped here.
  Character::GetInstance()->phanThanClone.reset();
  // The tree pictures of the map being left are released on the next paint.
  for (const auto& [id, image] : IconManager::treeIcons) {
    // An entry can hold a null image, which must not enter the disposal queue.
    if (image) MainScreen::imagesToDispose.push_back(image);
  }
  // Restarts the loading keep-alive from the present moment, as the map change begins now.
  game.loadingKeepAliveTime = Utils::Time();
  game.EnsureHudPanelsCreated();
}

// The order matters: panels and floating texts are cleared first and the record is applied last,
// so that what it sets up is not wiped by the resets.
void GameMessageHandlers::OnJoinMapWorldResetThenMapRecord(Message& msg) {
  auto& game = Game();
  // The new map's HUD is built into empty panels.
  game.ReplaceHudPanels();
  // The old map's floating texts do not follow the player.
  FloatingText::ClearAll();
  // The resets above leave msg unread, so the record is read from its start.
  game.OnReceiveJoinMap(msg);
}

void GameMessageHandlers::AddChar(Message& msg) {
  // A record cut short is logged by its reader and adds nobody.
  GuardedMessage(msg, [&] { Game().AddChar(msg); });
}

void GameMessageHandlers::OnReceiveCharLeftMap(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharLeftMap(msg); });
}

void GameMessageHandlers::OnReceiveCharEquipmentUpdate(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharEquipmentUpdate(msg); });
}

void GameMessageHandlers::OnReceiveCharInfoUpdate(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharInfoUpdate(msg); });
}

void GameMessageHandlers::OnReceiveCharClanTag(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharClanTag(msg); });
}

void GameMessageHandlers::OnReceiveSkillCooldownAndMp(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveSkillCooldownAndMp(msg); });
}

void GameMessageHandlers::OnReceiveMobStatsUpdate(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobStatsUpdate(msg); });
}

void GameMessageHandlers::OnReceiveNpcChat(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveNpcChat(msg); });
}

// Forwards to a method with another name, OnReceiveCompositeEffect; search for that one to find
// the payload's layout.
void GameMessageHandlers::OnCompositeEffectPoint(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCompositeEffect(msg); });
}

void GameMessageHandlers::OnReceiveSummonAttackChar(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveSummonAttackChar(msg); });
}

void GameMessageHandlers::OnReceiveSummonAttackMob(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveSummonAttackMob(msg); });
}

void GameMessageHandlers::OnReceiveMobHp(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobHp(msg); });
}

void GameMessageHandlers::OnReceivePhanThanAttack(Message& msg) {
  // One method serves both commands and the flag tells them apart: -19 passes true for a mob as
  // the target, 84 passes false for a player.
  GuardedMessage(msg, [&] { Game().OnReceivePhanThanAttack(msg, msg.cmd == -19); });
}

void GameMessageHandlers::OnReceiveCharPkFlag(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharPkFlag(msg); });
}

void GameMessageHandlers::OnReceiveItemMapUpdate(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveItemMapUpdate(msg); });
}

void GameMessageHandlers::OnReceiveMobChat(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobChat(msg); });
}

void GameMessageHandlers::OnReceiveMobStatusAndPosition(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobStatusAndPosition(msg); });
}

void GameMessageHandlers::OnReceiveMobAttackMob(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobAttackMob(msg); });
}

void GameMessageHandlers::OnReceiveMobMove(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobMove(msg); });
}

void GameMessageHandlers::OnReceiveMobRemove(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobRemove(msg); });
}

void GameMessageHandlers::OnReceiveMobSpawn(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobSpawn(msg); });
}

// The method behind this one is OnReceiveNpcState.
void GameMessageHandlers::OnNPCStatePosition(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveNpcState(msg); });
}

void GameMessageHandlers::OnReceivePlayCharEffect(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceivePlayCharEffect(msg); });
}

void GameMessageHandlers::OnReceiveActionProgressStart(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveActionProgressStart(msg); });
}

// Death and removal (command 0) go to separate methods, so a change to how a mob leaves the map
// may be needed in both.
void GameMessageHandlers::OnReceiveMobDeath(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobDeath(msg); });
}

void GameMessageHandlers::OnReceiveActionProgressEnd(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveActionProgressEnd(msg); });
}

void GameMessageHandlers::OnReceiveMobInfoPopupData(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobInfoPopupData(msg); });
}

void GameMessageHandlers::OnReceiveMobEffectAdd(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobEffectAdd(msg); });
}

void GameMessageHandlers::OnReceiveMobEffectRemove(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobEffectRemove(msg); });
}

void GameMessageHandlers::OnReceiveSkillCooldownStart(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveSkillCooldownStart(msg); });
}

void GameMessageHandlers::OnReceiveCharAttackChar(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharAttackChar(msg); });
}

void GameMessageHandlers::OnReceiveCharRevive(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharRevive(msg); });
}

// Effects on players and on mobs (commands 15 and 16) have separate methods; a change to one pair
// does not reach the other.
void GameMessageHandlers::OnReceiveCharEffectAdd(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharEffectAdd(msg); });
}

void GameMessageHandlers::OnReceiveCharEffectRemove(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharEffectRemove(msg); });
}

void GameMessageHandlers::OnReceiveMobDamaged(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobDamaged(msg); });
}

void GameMessageHandlers::OnReceiveCharDamaged(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharDamaged(msg); });
}

void GameMessageHandlers::OnReceiveMobAttackChar(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobAttackChar(msg); });
}

void GameMessageHandlers::OnReceiveMobRespawn(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobRespawn(msg); });
}

// Removal and pick-up of a ground item are separate commands with separate methods, although both
// concern an item leaving the ground.
void GameMessageHandlers::OnReceiveItemMapRemoved(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveItemMapRemoved(msg); });
}

void GameMessageHandlers::OnReceiveItemMapPickedUp(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveItemMapPickedUp(msg); });
}

void GameMessageHandlers::OnReceiveMobDropItem(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveMobDropItem(msg); });
}

void GameMessageHandlers::OnReceiveCharAttackMob(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharAttackMob(msg); });
}

// The eight handlers from here share four GameScreen methods: 64 and 68 both end in UpdateMp. The
// flag is true for the player's own values and false for another player's, whose payload also
// names the player, so a wrong flag would misread the message.
void GameMessageHandlers::OwnUpdateMp(Message& msg) {
  GuardedMessage(msg, [&] { Game().UpdateMp(msg, true); });
}

void GameMessageHandlers::OwnUpdateMpFull(Message& msg) {
  GuardedMessage(msg, [&] { Game().UpdateMpFull(msg, true); });
}

void GameMessageHandlers::OwnUpdateHp(Message& msg) {
  GuardedMessage(msg, [&] { Game().UpdateHp(msg, true); });
}

void GameMessageHandlers::OwnUpdateHpFull(Message& msg) {
  GuardedMessage(msg, [&] { Game().UpdateHpFull(msg, true); });
}

// From here on the flag is false: the method must find the named player in the payload before it
// can apply the value.
void GameMessageHandlers::OtherUpdateMp(Message& msg) {
  GuardedMessage(msg, [&] { Game().UpdateMp(msg, false); });
}

void GameMessageHandlers::OtherUpdateMpFull(Message& msg) {
  GuardedMessage(msg, [&] { Game().UpdateMpFull(msg, false); });
}

void GameMessageHandlers::OtherUpdateHp(Message& msg) {
  GuardedMessage(msg, [&] { Game().UpdateHp(msg, false); });
}

void GameMessageHandlers::OtherUpdateHpFull(Message& msg) {
  GuardedMessage(msg, [&] { Game().UpdateHpFull(msg, false); });
}

void GameMessageHandlers::OnReceiveCharSetPosition(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharSetPosition(msg); });
}

void GameMessageHandlers::OnReceiveCharDropItem(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharDropItem(msg); });
}

void GameMessageHandlers::OnReceiveCharMove(Message& msg) {
  GuardedMessage(msg, [&] { Game().OnReceiveCharMove(msg); });
}

// Nothing is read from the message, so there is no payload that could be cut short and no
// GuardedMessage around the call.
void GameMessageHandlers::CloseTopFeatureWindow(Message&) {
  Game().CloseTopFeatureWindow();
}

}  // namespace Nuvero::Game
