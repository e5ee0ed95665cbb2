/*
 * Keeps the latest fusion record from the server and answers questions from it. Doc fills the
 * shared static fields and copies level and state to the player's character, from which the
 * painting code reads them. The time methods count down locally from the moment of receipt, and
 * the Gui methods send requests that carry the id from DiscipleId.
 */
#include "mods/HopTheInfo.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "mods/HopTheFx.h"
#include "net/GameService.h"
#include "world/Character.h"

namespace Nuvero::Game {

// The reads follow the field order of the message, so they cannot be rearranged.
void HopTheInfo::Doc(Message& m) {
  moKhoa = m.ReadBoolean();
  cap = m.ReadByte();
  bat = m.ReadBoolean();
  mienPhiMs = m.ReadLong();
  themMs = m.ReadLong();
  phanTram = m.ReadByte();
  phanTramSau = m.ReadByte();
  manhCan = m.ReadInt();
  vangCan = m.ReadLong();
  manhCo = m.ReadInt();
  vangCo = m.ReadLong();
  capToiDa = m.ReadByte();
  lucNhan = Utils::DeviceTime();
  daNhan = true;
  if (const auto me = Character::GetInstance()) {
    me->hopTheLevel = cap;
    me->hopTheActive = bat;
    // Ends a running attack, which would otherwise resume at its old frame on the next fusion.
    if (!bat) me->hopTheKhungDanh = -1;
  }
  if (moKhoa) HopTheFx::TaiTruoc(cap);
}

// Zero while not fused, which freezes the remaining times at the values received.
int64_t HopTheInfo::DaQuaMs() {
  return bat ? Utils::DeviceTime() - lucNhan : 0;
}

int64_t HopTheInfo::ConLaiMs() {
  return std::max<int64_t>(0, mienPhiMs + themMs - DaQuaMs());
}

int64_t HopTheInfo::MienPhiConLaiMs() {
  return std::max<int64_t>(0, mienPhiMs - DaQuaMs());
}

// Free time is used up first. With 60000 ms free, 30000 extra and 70000 gone, the total is 20000,
// the free part 0 and the extra part 20000.
int64_t HopTheInfo::ThemConLaiMs() {
  return std::max<int64_t>(0, ConLaiMs() - MienPhiConLaiMs());
}

std::optional<std::u16string> HopTheInfo::MoTaThieu() {
  const int64_t vangThieu = vangCan - vangCo;
  const bool thieuManh = manhCo < manhCan;
  if (!thieuManh && vangThieu < 1) return std::nullopt;
  std::u16string text = u"Thiếu ";
  if (thieuManh) {
    // Widened before subtracting, so the difference cannot overflow 32 bits.
    text += Utils::NumberFormat(static_cast<int64_t>(manhCan) - manhCo) + u" Mảnh đệ tử";
    if (vangThieu >= 1) text += u" và ";
  }
  if (vangThieu >= 1) text += Utils::NumberFormat(vangThieu) + u" vàng";
  text += u" để nâng cấp hợp thể lên cấp ";
  TextUtils::AppendDecimal(text, static_cast<int64_t>(cap) + 1);
  return text;
}

std::optional<int32_t> HopTheInfo::DiscipleId() {
  const auto me = Character::GetInstance();
  if (!me || !me->deTu) return std::nullopt;
  return RequestId(me->deTu->idEntity);
}

std::optional<int32_t> HopTheInfo::RequestId(int32_t id) {
  // Negating the int32 minimum would overflow, so it is refused first; -5 becomes 5.
  if (id == std::numeric_limits<int32_t>::min()) {
    Utils::Println("disciple id " + std::to_string(id) + " has no absolute value, nothing sent");
    return std::nullopt;
  }
  return id < 0 ? -id : id;
}

void HopTheInfo::GuiXin() {
  try {
    if (const auto id = DiscipleId()) GameService::RequestFusionStatus(*id);
  } catch (const std::exception& error) {
    Utils::Println(error, "HopTheInfo.GuiXin");
  }
}

void HopTheInfo::GuiBatTat(bool batMoi) {
  try {
    if (const auto id = DiscipleId()) GameService::ToggleFusion(*id, batMoi);
  } catch (const std::exception& error) {
    Utils::Println(error, "HopTheInfo.GuiBatTat");
  }
}

void HopTheInfo::GuiNangCap() {
  try {
    if (const auto id = DiscipleId()) GameService::UpgradeFusion(*id);
  } catch (const std::exception& error) {
    Utils::Println(error, "HopTheInfo.GuiNangCap");
  }
}

std::shared_ptr<Item> HopTheInfo::ItemOHopThe(const Character& nv) {
  return std::make_shared<Item>(ItemIdOHopThe(nv));
}

int32_t HopTheInfo::ItemIdOHopThe(const Character& nv) {
  // The record covers only the player, so for others an unlocked fusion is inferred from their
  // level or active state.
  const bool unlocked = nv.IsMe() ? moKhoa : nv.hopTheLevel >= 1 || nv.hopTheActive;
  return unlocked ? ITEM_MANH_DE_TU : ITEM_CAM_THUAT;
}

void HopTheInfo::ResetForTests() {
  daNhan = moKhoa = bat = false;
  cap = phanTram = phanTramSau = manhCan = manhCo = 0;
  capToiDa = 10;
  vangCan = vangCo = mienPhiMs = themMs = lucNhan = 0;
}

}  // namespace Nuvero::Game
