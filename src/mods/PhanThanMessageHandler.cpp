/*
 * Takes apart the disciple message and applies it to the player's disciple, the open window, the
 * bag or the characters nearby. OnReceivePhanThan reads the sub-command and character id, drops
 * what is meant for someone else, and passes the rest of the message to one reader per
 * sub-command. Readers that fill the disciple tab get it as a pointer that is null when it is not
 * the top window. Fusion state and sheets go on to HopTheInfo and HopTheFx.
 */
#include "mods/PhanThanMessageHandler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/PhanThan.h"
#include "data/SkillClan.h"
#include "game/GameScreen.h"
#include "mods/HopTheFx.h"
#include "mods/HopTheInfo.h"
#include "mods/RenTrangBi.h"
#include "mods/TabTroThu.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// The numbers are message values and must match what the server sends. Values 9, 20 and 21 are
// taken too, by the constants in HopTheInfo and HopTheFx.
constexpr int SubRecord = 0;
constexpr int SubStats = 1;
constexpr int SubSkills = 2;
constexpr int SubBehaviour = 4;
constexpr int SubForgePoints = 5;
constexpr int SubExp = 6;
constexpr int SubBeastSkills = 8;
// Sub-commands whose character id may name any character.
constexpr int SubAddChars = 100;
constexpr int SubForgedItem = 101;

void Log(const std::string& line) {
  Utils::Println("PhanThanMessageHandler: " + line);
}

// Sets the fusion state of any character by id. The player is compared first, so that case works
// without a game screen; others are looked up on the screen.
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
  // Preloads even when no character was found, since the sheets belong to a level and not to a
  // character.
  if (active) HopTheFx::TaiTruoc(level);
}

void ReadRecord(Message& msg, TabTroThu* own) {
  const auto me = Character::GetInstance();
  // A first byte of -1 means there is no disciple, and nothing follows it.
  if (msg.ReadByte() == -1) {
    me->deTu = nullptr;
    return;
  }
  // A record that fails half-way stays as the disciple, as far as it was read.
  auto disciple = std::make_shared<Character>();
  me->deTu = disciple;
  // The open tab gets the same object, so later changes to the disciple show there too.
  if (own) own->_char = disciple;
  disciple->ReadPhanThan(msg);
}

void ReadForgePoints(Message& msg) {
  const auto& disciple = Character::GetInstance()->deTu;
  if (!disciple) return;
  const int32_t count = msg.ReadByte();
  // Each value takes four bytes, so a count of 10 needs 40 bytes left. Checking before anything is
  // written keeps the old points when the count is wrong.
  if (count < 0 || count > msg.Available() / 4) {
    Log("forge points: " + std::to_string(count) + " values do not fit, nothing changed");
    return;
  }
  if (!disciple->infoPhanThan) disciple->infoPhanThan = std::make_shared<PhanThan>();
  auto& points = disciple->infoPhanThan->pointRen;
  // Values beyond the size of the points table are left unread.
  const int32_t kept = std::min<int32_t>(count, static_cast<int32_t>(points.size()));
  for (int32_t i = 0; i < kept; ++i) points[static_cast<size_t>(i)] = msg.ReadInt();
}

void ReadExp(Message& msg, TabTroThu* own) {
  const auto& disciple = Character::GetInstance()->deTu;
  if (!disciple) return;
  const int64_t exp = msg.ReadLong();
  // The value sent replaces the old experience; it is not added to it.
  disciple->exp = exp;
  // The tab may hold another object than deTu, so both are set.
  if (own && own->_char) own->_char->exp = exp;
}

void ReadBeastSkills(Message& msg, TabTroThu& own) {
  const int32_t count = msg.ReadByte();
  if (count < 0 || count > msg.Available() / 2) {
    Log("beast skills: " + std::to_string(count) + " pairs do not fit, nothing changed");
    return;
  }
  // All slots are emptied first, so a beast skill that the message leaves out disappears.
  own.skillsViThu = {};
  const auto& data = DataCenter::GetInstance();
  for (int32_t i = 0; i < count; ++i) {
    const int8_t id = static_cast<int8_t>(msg.ReadByte());
    const int32_t level = msg.ReadByte();
    // Tested only after both bytes are read, so a skipped pair does not shift the ones behind it.
    // The position in the list is the slot, and a negative id leaves that slot empty.
    if (i >= TabTroThu::BeastSkillSlots || id < 0) continue;
    const auto templ = data.GetSkillVT(id);
    if (!templ) {
      Log("beast skill " + std::to_string(id) + " has no template, skipped");
      continue;
    }
    // The level is applied to a clone, because the template serves every later lookup of this id.
    auto skill = templ->CloneSkillClan();
    skill->ApplyLevel(level);
    own.skillsViThu[static_cast<size_t>(i)] = std::move(skill);
  }
}

void AddChars(Message& msg) {
  const int32_t count = msg.ReadShort();
  if (count < 1) return;
  // A record needs at least one byte, so a count above the bytes left cannot be right.
  if (count > msg.Available()) {
    Log("characters: " + std::to_string(count) + " records do not fit, nothing added");
    return;
  }
  const auto screen = GameScreen::GetInstanceOrNull();
  if (!screen) return;
  for (int32_t i = 0; i < count; ++i) {
    // The records follow one another without an index, so after a failed one the rest are not
    // read.
    if (!screen->AddChar(msg)) return;
  }
}

void ReadForgedItem(Message& msg, UiContainer* top) {
  auto item = std::make_shared<Item>();
  item->Read(msg);
  auto& bag = Character::GetInstance()->arrItemBag;
  // The cell number comes from the message and is checked against the bag before it is used as an
  // index.
  if (item->index < 0 || static_cast<size_t>(item->index) >= bag.size()) {
    Log("forged item at bag cell " + std::to_string(item->index) + " outside the bag, skipped");
    return;
  }
  bag[static_cast<size_t>(item->index)] = item;
  // The bag is updated whichever window is open; the forge is told only when it is on top, and it
  // shares the item object with the bag.
  if (auto* forge = dynamic_cast<RenTrangBi*>(top)) forge->OnForgedItem(std::move(item));
}

}  // namespace

PhanThanMessageHandler& PhanThanMessageHandler::GetInstance() {
  static PhanThanMessageHandler instance;
  return instance;
}

// Returns null for a null window, another kind of window, or a tab with xem set.
TabTroThu* PhanThanMessageHandler::GetOwnTroThuTab(UiContainer* window) {
  auto* tab = dynamic_cast<TabTroThu*>(window);
  return tab && !tab->xem ? tab : nullptr;
}

void PhanThanMessageHandler::OnReceivePhanThan(Message& msg) {
  try {
    const int sub = msg.ReadByte();
    const int32_t charId = msg.ReadInt();
    // Only these two sub-commands may carry another character's id; the others are dropped unless
    // the id is the player's, fusion sheets included.
    if (sub != HopTheInfo::SUB_PHAT_ZONE && sub != SubAddChars &&
        charId != Character::GetInstance()->idEntity)
      return;
    const auto screen = GameScreen::GetInstanceOrNull();
    UiContainer* top = screen ? screen->GetTopWindow() : nullptr;
    TabTroThu* own = GetOwnTroThuTab(top);
    switch (sub) {
      case SubRecord:
        ReadRecord(msg, own);
        break;
      case SubStats:
        if (own) own->DocChiSo(msg);
        break;
      case SubSkills:
        // The byte is read before own is tested; only a 0 there is followed by a skill list that
        // this tab reads.
        if (msg.ReadByte() == 0 && own) own->ReadSkills(msg);
        break;
      case SubBehaviour:
        if (own) {
          const auto type = static_cast<int8_t>(msg.ReadByte());
          if (own->_char && own->_char->infoPhanThan) own->_char->infoPhanThan->type = type;
          own->numAction = type;
        }
        break;
      case SubForgePoints:
        ReadForgePoints(msg);
        break;
      case SubExp:
        ReadExp(msg, own);
        break;
      case SubBeastSkills:
        if (own) ReadBeastSkills(msg, *own);
        break;
      case HopTheInfo::SUB_TRANG_THAI:
        HopTheInfo::Doc(msg);
        break;
      case HopTheInfo::SUB_PHAT_ZONE:
        ApplyOtherFusion(charId, msg);
        break;
      case HopTheFx::SUB_ASSET:
        HopTheFx::NhanGoi(msg);
        break;
      case SubAddChars:
        AddChars(msg);
        break;
      case SubForgedItem:
        ReadForgedItem(msg, top);
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "PhanThanMessageHandler.OnReceivePhanThan");
  }
}

}  // namespace Nuvero::Game
