// The character sheet's information messages: points and quest counters, other characters' small
// status values, titles, rank, the inner-power catalogue and the summary text.
#include <array>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/DataNameClass.h"
#include "data/GameTable.h"
#include "data/Party.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "screens/SettingsTab.h"
#include "ui/TextPopup.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Null when no window is open or when the top one is of another type. The pointer does not own the
// window.
CharacterWindow* TopCharacterWindow(const GameScreen& game) {
  return dynamic_cast<CharacterWindow*>(game.GetTopWindow());
}

// The wire width of each summary value, in wire order.
enum class Width : uint8_t { Byte, Short, Int, Long };
// Entry i is the width of values[i]. One wrong width shifts each value read after it, and an entry
// left out at the end would silently become Byte, the enum's zero value.
constexpr std::array<Width, ItemMessageHandlers::SummaryValueCount> SummaryWidths = {
    Width::Short, Width::Int,   Width::Short, Width::Short, Width::Long,  Width::Int,
    Width::Int,   Width::Int,   Width::Short, Width::Long,  Width::Int,   Width::Short,
    Width::Short, Width::Short, Width::Short, Width::Short, Width::Short, Width::Short,
    Width::Short, Width::Short, Width::Short, Width::Byte,  Width::Byte,  Width::Byte,
    Width::Byte,  Width::Byte,  Width::Byte,  Width::Byte,  Width::Byte};
// The weekly boss points: a later server sends them again as a trailing 64-bit value.
constexpr size_t WeeklyBossValue = 8;
// The first value shown against a limit (the books and the cake).
constexpr size_t FirstLimitedValue = 21;
// Enhancement set levels, best first.
constexpr std::array<int32_t, 6> EnhanceSetLevels = {16, 14, 12, 8, 4, 0};
// The 0 in the list above falls under this limit, so a set at level 0 reads the same as no full
// set.
constexpr int32_t LowestShownSetLevel = 4;

// Widens each value to 64 bits so that the summary can keep them in one array. The switch covers
// all widths; the last return only serves a value outside the enum.
int64_t ReadValue(Message& msg, Width width) {
  switch (width) {
    case Width::Byte:
      return msg.ReadByte();
    case Width::Short:
      return msg.ReadShort();
    case Width::Int:
      return msg.ReadInt();
    case Width::Long:
      return msg.ReadLong();
  }
  return 0;
}

// Decimal digits and the minus sign are ASCII, so each char widens to exactly one UTF-16 unit.
std::u16string Digits(int64_t value) {
  const std::string text = std::to_string(value);
  return {text.begin(), text.end()};
}

// Roles other than 3, 4 and 5, negative ones included, read as a plain member.
std::u16string ClanRoleTitle(int32_t role) {
  switch (role) {
    case 3:
      return Caption::clanElder;
    case 4:
      return Caption::clanViceLeader;
    case 5:
      return Caption::clanLeader;
    default:
      return u"Thành viên";
  }
}

}  // namespace

// Reads the fields in wire order into locals, then stores them together. Without a game screen or
// a player nothing is read.
void ItemMessageHandlers::OnReceivePointsAndQuestCounts(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  const auto player = Character::GetInstance();
  if (!game || !player) return;
  const int16_t potential = msg.ReadShort();
  const int16_t skill = msg.ReadShort();
  const int8_t repeatLeft = msg.ReadByte();
  const int8_t tameLeft = msg.ReadByte();
  const int8_t tameTotal = msg.ReadByte();
  const bool freeAd = msg.ReadBoolean();
  const int32_t topUp = msg.ReadInt();
  // Checked once after the last read. A short message is only logged, and its values are stored
  // all the same.
  if (msg.RanPastEnd()) Utils::Println("[Nuvero-Character] điểm và nhiệm vụ bị cắt ngắn: phần thiếu là 0");
  game->diemTiemNang = potential;
  game->diemKyNang = skill;
  player->repeatQuestsLeft = repeatLeft;
  player->tameQuestsLeft = tameLeft;
  player->tameQuestsTotal = tameTotal;
  player->hasFreeMarketAd = freeAd;
  // One wire value feeds both counters.
  game->pointNAP = game->pointFishing = topUp;
  // Comes last, after the new quest counts are in place.
  if (game->questTracker) game->questTracker->Refresh();
}

// An unknown id is an error here, whereas the title and rank handlers just ignore it.
void ItemMessageHandlers::OnReceiveCharMiscStats(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const int32_t id = msg.ReadInt();
  const auto character = game->GetCharById(id);
  if (!character) throw InvalidDataException("status values for unknown character " + std::to_string(id));
  const int8_t pk = msg.ReadByte();
  const int32_t wealth = msg.ReadInt();
  const int16_t speed = msg.ReadShort();
  const int8_t trade = msg.ReadByte();
  if (msg.RanPastEnd()) Utils::Println("[Nuvero-Character] trạng thái nhân vật bị cắt ngắn: phần thiếu là 0");
  character->lvPk = pk;
  character->taiPhu = wealth;
  // Integer division drops the remainder: 450 on the wire is stored as 4.
  character->speedMove = static_cast<int16_t>(speed / 100);
  character->statusGD = trade;
}

// Reads the titles into the character and rebuilds the tabs of an open character window, but only
// for the player's own titles and only when their number has changed.
void ItemMessageHandlers::OnReceiveCharDanhHieu(Message& msg) {
  try {
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    const auto character = game->GetCharById(msg.ReadInt());
    if (!character) return;
    const bool ownOpen = character->IsMe() && TopCharacterWindow(*game) != nullptr;
    // Taken before ReadDanhHieu changes the list, as the comparison below needs the old size.
    const size_t before = character->danhHieuList.size();
    character->ReadDanhHieu(msg);
    // This byte follows the title list, so it can only be read after it. It is stored one higher:
    // 2 on the wire becomes 3.
    character->selectDanhHieu = msg.ReadByte() + 1;
    if (!ownOpen || character->danhHieuList.size() == before) return;
    if (auto* window = TopCharacterWindow(*game)) window->CreateTabViews();
  } catch (const std::exception&) {
    // A title list that cannot be read is dropped.
  }
}

void ItemMessageHandlers::OnReceiveCharRank(Message& msg) {
  try {
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    const int32_t id = msg.ReadInt();
    const int8_t rank = msg.ReadByte();
    // Unlike the status values, a cut rank message changes nothing.
    if (msg.RanPastEnd()) return;
    const auto character = game->GetCharById(id);
    if (!character) return;
    character->rank = rank;
    // The settings tab shows what the rank unlocks: its next use builds it afresh.
    if (character->IsMe()) SettingsTab::instance = nullptr;
  } catch (const std::exception&) {
  }
}

// Collects the texts in a local list and replaces the game's catalogue only after the last one is
// read. Any throw on the way leaves the old catalogue in place.
void ItemMessageHandlers::ReadNoiTaiCatalog(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const int32_t count = msg.ReadUnsignedShort();
  // Checked before the count is used; otherwise a missing count of 0 would pass for an empty
  // catalogue and wipe the old one.
  if (msg.RanPastEnd()) throw EndOfStreamException("inner-power catalogue count missing");
  // Every text takes at least its length byte and one character.
  if (static_cast<int64_t>(count) * 2 > msg.Available())
    throw InvalidDataException("inner-power catalogue count " + std::to_string(count) +
                               " above the bytes left");
  // The reservation relies on the check above: a count of 300 gets here only with at least 600
  // bytes left.
  std::vector<std::u16string> catalog;
  catalog.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    catalog.push_back(msg.ReadUTF());
    // Checked after each text, so the loop stops at the first cut one and the error can name its
    // index.
    if (msg.RanPastEnd())
      throw EndOfStreamException("inner-power catalogue cut in text " + std::to_string(i));
  }
  game->catalogNoiTai = std::move(catalog);
}

// The message carries no character id: the values go to whichever character the top window shows,
// and are dropped if that is not a character window. The full values come before the current ones
// on the wire.
void ItemMessageHandlers::OnReceiveCharWindowSummary(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  auto* window = game ? TopCharacterWindow(*game) : nullptr;
  if (window == nullptr || !window->character) return;
  Character& shown = *window->character;
  shown.hpFull = msg.ReadInt();
  shown.hp = msg.ReadInt();
  shown.mpFull = msg.ReadInt();
  shown.mp = msg.ReadInt();
  shown.lvPk = msg.ReadByte();
  SummaryValues values{};
  // The reads must run in index order, because each one starts where the last ended.
  for (size_t i = 0; i < values.size(); ++i) values[i] = ReadValue(msg, SummaryWidths[i]);
  const int8_t potentialMid = msg.ReadByte();
  const int8_t skillMid = msg.ReadByte();
  if (msg.RanPastEnd()) {
    Utils::Println("[Nuvero-Character] tóm tắt nhân vật bị cắt ngắn: phần thiếu là 0");
  } else {
    // Stored only from a complete message, so a cut one keeps the limits known so far. The summary
    // text shows them, which is why they are set before it is built.
    shown.potentialBookMidLimit = potentialMid;
    shown.skillBookMidLimit = skillMid;
    // Eight bytes are one 64-bit value. It replaces the Short read at index 8, which cannot go
    // above 32767; without it the Short stands.
    if (msg.Available() >= 8) values[WeeklyBossValue] = msg.ReadLong();
  }
  window->popup = SizedEntity::ShowTextPopup(CharacterSummaryText(*window, values), window, 296, 55, 205);
}

// Builds the popup's text from the window's character and the values just read, one line break
// after each entry. `window.character` must not be null; the summary handler checks that before it
// calls.
std::u16string ItemMessageHandlers::CharacterSummaryText(const CharacterWindow& window,
                                                         const SummaryValues& values) {
  const Character& c = *window.character;
  const auto& data = DataCenter::GetInstance();
  std::u16string text;
  const auto line = [&text](const std::u16string& content) { text += content + u"\n"; };
  // `at` throws if the label list has fewer than four entries.
  line(Caption::partyPanelLabels.at(3) + u" " + c.name);
  line(u"Cấp " + Digits(c.Level()) + u", cấp PK: " + Digits(c.lvPk));
  // An id missing from the table gives null, and the line then shows an empty name instead of
  // failing.
  const auto className = GameTable::Find(data.charClassNames, c.idClass);
  const auto elementName = GameTable::Find(data.elementNames, c.idhe);
  line(u"Lớp: " + (className ? className->name : std::u16string()) + u" (" +
       (elementName ? elementName->name : std::u16string()) + u")");
  line(u"Hp: " + Utils::NumberFormat(c.hp) + u"/" + Utils::NumberFormat(c.hpFull));
  line(u"Mp: " + Utils::NumberFormat(c.mp) + u"/" + Utils::NumberFormat(c.mpFull));
  if (c.clanInfo) {
    line(u"Gia tộc: " + c.clanInfo->clanName);
    line(u"Chức danh: " + ClanRoleTitle(c.clanInfo->role));
  } else {
    line(u"Gia tộc: chưa có");
  }
  int32_t setLevel = 0;
  // The first level that matches wins, so the list must stay in descending order. With 12 as the
  // first match, setLevel is 12 and the lower levels are not tried.
  for (const int32_t level : EnhanceSetLevels) {
    if (window.HasFullEquipAtLevel(level)) {
      setLevel = level;
      break;
    }
  }
  if (setLevel < LowestShownSetLevel) {
    line(u"Chưa đủ bộ cường hóa cấp 4");
  } else {
    line(u"Đủ bộ cường hóa cấp " + Digits(setLevel));
    // The percentage is the set level itself: level 12 shows 12%.
    line(Caption::increaseBy + u" " + Digits(setLevel) + u"% bỏ qua kháng tính");
  }
  // The order must follow the values from index 21 on: values[21] is shown against limits[0], the
  // basic potential book, and values[27] against limits[6], the cake.
  const std::array<int32_t, 7> limits = {
      c.potentialBookBasicLimit, c.potentialBookMidLimit, c.potentialBookHighLimit, c.skillBookBasicLimit,
      c.skillBookMidLimit,       c.skillBookHighLimit,    c.banhItBaoLimit};
  const auto& labels = Caption::bonusStatNames;
  // Stops at the shorter of the two lists and leaves out the last value, which therefore gets no
  // line even if a label exists for it.
  for (size_t i = 0; i < labels.size() && i + 1 < values.size(); ++i) {
    const std::u16string value = Utils::NumberFormat(values[i]);
    // Only the first value is a percentage bonus, hence the plus and percent signs.
    if (i == 0)
      line(labels[i] + u": +" + value + u"%");
    else if (i >= FirstLimitedValue && i - FirstLimitedValue < limits.size())
      line(labels[i] + u": " + value + u"/" + Digits(limits[i - FirstLimitedValue]));
    else
      line(labels[i] + u": " + value);
  }
  return text;
}

}  // namespace Nuvero::Game
