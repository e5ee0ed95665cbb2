#include "mods/DiscipleMessageHandlers.h"

#include <exception>

#include "core/Message.h"
#include "core/Utils.h"
#include "game/GameScreen.h"
#include "mods/HopTheFx.h"
#include "mods/HopTheInfo.h"
#include "net/CommandTable.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// Sub-commands whose character id may name any character.
constexpr int SubAddChars = 100;

void ApplyOtherFusion(int32_t charId, Message& msg) {
  const int32_t level = msg.ReadByte();
  const bool active = msg.ReadBoolean();
  const auto me = Character::GetInstance();
  std::shared_ptr<Character> target = charId == me->idEntity ? me : nullptr;
  if (!target) {
    if (const auto screen = GameScreen::GetInstanceOrNull()) target = screen->GetCharById(charId);
  }
  if (target) {
    target->hopTheLevel = level;
    target->hopTheActive = active;
    if (!active) target->hopTheKhungDanh = -1;
  }
  if (active) HopTheFx::TaiTruoc(level);
}

}  // namespace

void DiscipleMessageHandlers::Register(CommandTable& table) {
  table.Register(-119, OnReceivePhanThan);
  Character::paintHopTheFx = HopTheFx::Paint;
}

void DiscipleMessageHandlers::OnReceivePhanThan(Message& msg) {
  try {
    const int sub = msg.ReadByte();
    const int32_t charId = msg.ReadInt();
    if (sub != HopTheInfo::SUB_PHAT_ZONE && sub != SubAddChars &&
        charId != Character::GetInstance()->idEntity)
      return;
    switch (sub) {
      case HopTheInfo::SUB_TRANG_THAI:
        HopTheInfo::Doc(msg);
        break;
      case HopTheInfo::SUB_PHAT_ZONE:
        ApplyOtherFusion(charId, msg);
        break;
      case HopTheFx::SUB_ASSET:
        HopTheFx::NhanGoi(msg);
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "PhanThanMessageHandler.OnReceivePhanThan");
  }
}

}  // namespace Nuvero::Game
