// Character: currencies with their notices, bag and equipment queries, the
// element cycle and the level from experience.
#include <algorithm>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "ui/MainScreen.h"
#include "world/Character.h"
#include "world/ItemMap.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t BagColumns = 9;
constexpr int32_t BagCellSize = 32;
// The chat-log channel of system notices.
constexpr int32_t NoticeChannel = 7;
// Refining stones.
constexpr int32_t TinhThachItemId = 160;

// A negative value keeps its own minus sign, which UpdateCurrency relies on when it adds a plus
// sign only to gains. Digits and the sign are plain ASCII, so widening char by char is enough.
std::u16string Decimal(int64_t value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// A negative index becomes a huge size_t in the cast, so the single upper bound test covers both
// ends and yields an empty name.
std::u16string CurrencyName(int32_t index) {
  const auto& names = Caption::currencyNames;
  return static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : std::u16string();
}

// Cells run row by row: cell 11 is column 2 of row 1 and gives {64, 32}.
std::array<int32_t, 2> CellOffset(int32_t cell) {
  return {cell % BagColumns * BagCellSize, cell / BagColumns * BagCellSize};
}

std::shared_ptr<ItemTemplate> TemplateOf(const Item& item) {
  return GameTable::Find(DataCenter::GetInstance().itemTemplates, item.id);
}

}  // namespace

// Takes the new balance, not the change, and applies it to the character from GetInstance(), which
// must exist. The member pointer selects which balance is compared and stored, so the four
// currency methods differ only in their arguments.
void Character::UpdateCurrency(int64_t Character::*field, int32_t nameIndex, int32_t floatingStyle,
                               int64_t newValue, bool showToast, bool showFloatingText) {
  const std::shared_ptr<Character> self = GetInstance();
  Character& me = *self;
  // Subtracting as unsigned wraps instead of overflowing, which would be undefined for signed
  // values. Going from 500 to 300 gives a delta of -200 and, below, an amount of 200.
  const int64_t delta =
      static_cast<int64_t>(static_cast<uint64_t>(newValue) - static_cast<uint64_t>(me.*field));
  if (delta != 0) {
    const int64_t amount = delta > 0 ? delta : static_cast<int64_t>(0 - static_cast<uint64_t>(delta));
    const std::u16string text = (delta > 0 ? Caption::youReceived : Caption::youWereDeducted) + u" " +
                                Utils::NumberFormat(amount) + u" " + CurrencyName(nameIndex);
    const CurrencyNotices& notices = currencyNotices;
    // Each hook may be unset, so it is tested before the call.
    if (IsCurrencyLogAllowed() && notices.addChatLog)
      notices.addChatLog(NoticeChannel, Caption::notification, text);
    if (showToast && notices.showMessage) notices.showMessage(text, -1);
    if (showFloatingText && notices.addFloatingText)
      notices.addFloatingText(delta > 0 ? u"+" + Decimal(delta) : Decimal(delta), self, me.floatingTextOffset,
                              floatingStyle);
  }
  // Stored after the notices, so a hook that reads the balance still sees the old one.
  me.*field = newValue;
}

// The 0 is the index into Caption::currencyNames and the 9 is the floating text style; the sibling
// methods pass their own pairs.
void Character::UpdateVang(int64_t newValue, bool showToast, bool showFloatingText) {
  UpdateCurrency(&Character::vang, 0, 9, newValue, showToast, showFloatingText);
}

void Character::UpdateBac(int64_t newValue, bool showToast, bool showFloatingText) {
  UpdateCurrency(&Character::bac, 2, 7, newValue, showToast, showFloatingText);
}

void Character::UpdateBacKhoa(int64_t newValue, bool showToast, bool showFloatingText) {
  UpdateCurrency(&Character::bacKhoa, 3, 8, newValue, showToast, showFloatingText);
}

// Has no switch for the floating text: it is requested on every change.
void Character::UpdateVangKhoa(int64_t newValue, bool showToast) {
  UpdateCurrency(&Character::vangKhoa, 1, 10, newValue, showToast, true);
}

// An unset hook means the log is allowed; a set hook blocks it by returning true.
bool Character::IsCurrencyLogAllowed() {
  return !currencyNotices.isLogHiddenByTopWindow || !currencyNotices.isLogHiddenByTopWindow();
}

// The screen is looked up at each message rather than captured, so a later screen is picked up and
// a message without any screen is dropped.
Character::CurrencyNotices Character::CurrencyNotices::Defaults() {
  CurrencyNotices notices;
  notices.showMessage = [](const std::u16string& text, int32_t color) {
    if (const auto screen = DataCenter::GetInstance().GetScreen()) screen->ShowMessage(text, color);
  };
  return notices;
}

// The lowest matching cell wins when the item occupies several; null cells are skipped.
std::shared_ptr<Item> Character::FindBagItem(int32_t itemId) const {
  for (const auto& item : arrItemBag) {
    if (item && item->id == itemId) return item;
  }
  return nullptr;
}

std::shared_ptr<Item> Character::FindEquippedItem(int32_t itemId) const {
  for (const auto& item : arrItemBody) {
    if (item && item->id == itemId) return item;
  }
  return nullptr;
}

// Without a ground item only an empty cell counts as room, because stacks stays false. A bag with
// no cells at all is reported as full.
bool Character::IsBagFullFor(const ItemMap* itemMap) const {
  const Item* ground = itemMap != nullptr ? itemMap->item.get() : nullptr;
  const auto groundTemplate = ground != nullptr ? ground->GetItemTemplate() : nullptr;
  const bool stacks = groundTemplate && groundTemplate->isXepChong;
  for (const auto& cell : arrItemBag) {
    // An empty cell, or a stack the ground item joins.
    if (!cell || cell->id < 0) return false;
    // stacks is true only if ground is non-null, so it must stay first in this condition.
    // Differing expiry values keep two items of the same id from sharing a cell.
    if (stacks && cell->id == ground->id && cell->expiry == ground->expiry) return false;
  }
  return true;
}

// Adds up amounts, not cells: stacks of 20 and 5 count as 25.
int32_t Character::CountBagItem(int32_t itemId) const {
  int32_t total = 0;
  for (const auto& item : arrItemBag) {
    if (item && item->id == itemId) total += item->GetAmount();
  }
  return total;
}

// The same sum as CountBagItem for this one id, with locked items left out.
int32_t Character::CountUnlockedTinhThach(int32_t, bool) const {
  int32_t total = 0;
  for (const auto& item : arrItemBag) {
    if (item && item->id == TinhThachItemId && !item->isLock) total += item->GetAmount();
  }
  return total;
}

// The search stops at the shorter of this bag and the GetInstance() character's bag, so a match
// beyond that length gives nullopt.
std::optional<std::array<int32_t, 2>> Character::FindBagCellOffset(int32_t itemId) const {
  const size_t length = std::min(arrItemBag.size(), GetInstance()->arrItemBag.size());
  for (size_t i = 0; i < length; ++i) {
    if (arrItemBag[i] && arrItemBag[i]->id == itemId) return CellOffset(static_cast<int32_t>(i));
  }
  return std::nullopt;
}

// Candidates are type 1 items whose template fits this character's class and level;
// Item::levelComparator then decides which comes first.
std::optional<std::array<int32_t, 2>> Character::FindBestWeaponCellOffset() const {
  std::vector<std::shared_ptr<Item>> weapons;
  const int32_t level = Level();
  for (const auto& item : arrItemBag) {
    if (!item) continue;
    const auto templ = TemplateOf(*item);
    if (templ && templ->type == 1 && templ->levelNeed <= level && templ->idClass == idClass)
      weapons.push_back(item);
  }
  if (weapons.empty()) return std::nullopt;
  // The stable sort keeps bag order among equals, so the earlier cell wins a tie.
  std::stable_sort(weapons.begin(), weapons.end(), Item::levelComparator);
  // Compares pointers, so it finds the cell of this very item and not of another with the same id.
  // The search succeeds because the candidates were taken from this bag.
  const auto cell = std::find(arrItemBag.begin(), arrItemBag.end(), weapons.front());
  return CellOffset(static_cast<int32_t>(cell - arrItemBag.begin()));
}

// Walks from the last cell to the first, so the last match in the bag is returned. The element
// comes from the GetInstance() character, while the bag is this one's; level and class play no
// part.
std::shared_ptr<Item> Character::FindSameElementWeapon() const {
  const int8_t element = GetInstance()->idhe;
  for (auto it = arrItemBag.rbegin(); it != arrItemBag.rend(); ++it) {
    if (!*it) continue;
    const auto templ = TemplateOf(**it);
    if (templ && templ->type == 1 && (*it)->he == element) return *it;
  }
  return nullptr;
}

// Each element counters the next and 5 wraps round: 2 gives 3, 5 gives 1. Values outside 1 to 5
// give 0.
int32_t Character::GetElementCounteredByMe() const {
  return idhe >= 1 && idhe <= 5 ? idhe % 5 + 1 : 0;
}

// The inverse step of GetElementCounteredByMe: adding 3 before the modulo moves back by one, so 1
// gives 5 and 2 gives 1.
int32_t Character::GetElementCounteringMe() const {
  return idhe >= 1 && idhe <= 5 ? (idhe + 3) % 5 + 1 : 0;
}

// The table holds the cost of each single level, not running totals. With costs of 100 and 200,
// 250 experience pays the first, leaves 150 and gives level 1; exactly 300 gives level 2. The
// result cannot exceed the table's length.
int32_t Character::Level() const {
  int64_t left = exp;
  int32_t level = 0;
  for (const int64_t need : DataCenter::GetInstance().exps) {
    if (left < need) break;
    left -= need;
    ++level;
  }
  return level;
}

}  // namespace Nuvero::Game
