/*
 * Answers questions about a single item by combining its own fields with a shared template found
 * by id in the DataCenter tables, which must be loaded first. Read fills the fields from a
 * message, and the kind, limit, price and worth queries then work from them. Kind checks go
 * through Type() or Template(), which throw for an id without a template, so an empty slot has to
 * be ruled out before asking; sorting and the search of worn items use FindTemplate, which returns
 * null instead. Options are stored only as the text strOptions: GetOptions parses it afresh on
 * each call, and a change lasts only once JoinOptions has written the list back.
 */
#include "data/Item.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_set>

#include "core/DecimalParser.h"
#include "core/Errors.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameClass.h"
#include "data/DataTypeItemBody.h"
#include "data/GameTable.h"
#include "data/ItemTemplate.h"
#include "data/ItemWearer.h"
#include "data/PlayerRecords.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Durations are in milliseconds, like expiry. They are 64-bit because 30 * kDay is 2,592,000,000,
// which no longer fits in an int32_t.
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

bool IsEquipmentType(int32_t type) {
  return type >= 0 && type <= 9;
}

// These four ids are the non-equipment inputs of the upgrade checks below: 353 for Hien Nhan, 563
// for Byakugan, 565 for Sharingan and 567 for Rinnegan.
bool IsTierGemId(int32_t id) {
  return id == 353 || id == 563 || id == 565 || id == 567;
}

// The text at `index` of a caption list; empty when the list is shorter.
const std::u16string& CaptionAt(const std::vector<std::u16string>& list, size_t index) {
  // Static because the function returns a reference; a local string would be gone by the time the
  // caller reads it.
  static const std::u16string empty;
  return index < list.size() ? list[index] : empty;
}

}  // namespace

const Item::LevelComparator Item::levelComparator{};

// Each key is consulted only when the previous one ties, and two equal items compare false both
// ways, which the standard sort algorithms require. For example, levelNeed 50 comes before 20 even
// if only the latter is locked.
bool Item::LevelComparator::operator()(const Item& a, const Item& b) const {
  // Items without a known template sort as level 0 rather than failing the sort.
  const auto levelNeed = [](const Item& item) {
    const auto templ = item.FindTemplate();
    return templ ? templ->levelNeed : 0;
  };
  const int32_t needA = levelNeed(a);
  const int32_t needB = levelNeed(b);
  if (needA != needB) return needA > needB;
  if (a.isLock != b.isLock) return a.isLock;
  return a.index < b.index;
}

// The other constructors delegate down to this one, so a newly built item gets its random
// borderFrame whichever is used. A copied item keeps the frame of its source.
Item::Item() : borderFrame(Utils::NextInt(6)) {}

Item::Item(int32_t id) : Item() {
  this->id = id;
}

Item::Item(int32_t id, bool isLock) : Item(id) {
  this->isLock = isLock;
}

// The amount goes through SetAmount, so 0 or a negative number gives a stack of 1.
Item::Item(int32_t id, bool /*lockIgnored*/, int32_t amount) : Item(id, true) {
  SetAmount(amount);
}

// ---- Record and access -----------------------------------------------------

void Item::Read(Message& msg) {
  id = msg.ReadShort();
  // A negative id is the whole record: nothing follows it in the message, and the remaining fields
  // keep the values they had before the call.
  if (id < 0) return;
  // The template decides the shape of the rest of the record.
  const std::shared_ptr<ItemTemplate> templ = FindTemplate();
  // Without the template the length of the rest is unknown, so going on would misread whatever
  // comes after this record.
  if (!templ)
    throw InvalidDataException("item record: template " + std::to_string(id) + " is not in the table");
  isLock = msg.ReadBoolean();
  expiry = msg.ReadLong();
  const int32_t type = templ->type;
  // Equipment-like records carry element, level and option text in place of an amount. The reads
  // must stay in exactly this order, since the message has no field names to recover by.
  if (IsTypeTrangBi() || type == TypeAura || type == TypeHieuUng || type == TypeHonHoan) {
    he = msg.ReadByte();
    level = msg.ReadByte();
    strOptions = msg.ReadUTF();
  } else {
    SetAmount(msg.ReadInt());
  }
  if (type == TypeOptionText) strOptions = msg.ReadUTF();
  index = msg.ReadShort();
}

// The copy has its own strOptions and linkedEquipTypes, but upgradeGlow is a shared pointer, so
// both items refer to the same glow object.
std::shared_ptr<Item> Item::Copy() const {
  try {
    return std::make_shared<Item>(*this);
  } catch (const std::exception& error) {
    Utils::Println(error);
    return nullptr;
  }
}

// Looked up by the current id each time rather than cached, so assigning a new id takes effect at
// once. Negative ids yield null through the bounds check in Find.
std::shared_ptr<ItemTemplate> Item::FindTemplate() const {
  return GameTable::Find(DataCenter::GetInstance().itemTemplates, id);
}

namespace {
// Items are painted every frame: a template missing from the table is
// reported the first time it is asked for, not once a frame.
bool FirstMissOf(int32_t id) {
  // One set for the whole process, guarded because static data may be reached from several
  // threads. insert().second is true only when the id was not yet in the set.
  static std::mutex lock;
  static std::unordered_set<int32_t> reported;
  std::lock_guard guard(lock);
  return reported.insert(id).second;
}
}  // namespace

std::shared_ptr<ItemTemplate> Item::GetItemTemplate() const {
  std::shared_ptr<ItemTemplate> templ = FindTemplate();
  // FirstMissOf comes second so that a successful look-up neither takes the lock nor marks the id
  // as reported.
  if (!templ && FirstMissOf(id))
    Utils::Println(IndexOutOfRangeException("item template " + std::to_string(id) + " is not in the table"));
  return templ;
}

// Hands out a plain reference without ownership. Use it within the calling method and do not store
// it, since it is valid only while the table holds that entry.
const ItemTemplate& Item::Template() const {
  const ItemTemplate* templ = FindTemplate().get();
  if (templ == nullptr)
    throw InvalidDataException("item template " + std::to_string(id) + " is not in the table");
  // The table keeps the template alive.
  return *templ;
}

int32_t Item::Type() const {
  return Template().type;
}

void Item::SetAmount(int32_t newAmount) {
  amount = std::max(newAmount, 1);
}

// Clamped here as well as in SetAmount because the public field starts at 0 and can be assigned
// directly; equipment records never set it and so count as 1 by default.
int32_t Item::GetAmount() const {
  return std::max(amount, 1);
}

// he serves as the index into the element table; a value with no entry there gives an empty name.
std::u16string Item::GetElementName() const {
  const auto element = GameTable::Find(DataCenter::GetInstance().elementNames, he);
  return element ? element->name : std::u16string();
}

// ---- Options -------------------------------------------------------------------

std::vector<ItemOption> Item::GetOptions() const {
  // The result is a separate list: editing its options leaves the item unchanged until the joined
  // text is assigned to strOptions.
  return ItemOption::ParseList(strOptions);
}

// Puts the separator between entries only, so there is no trailing ';' and an empty list gives an
// empty text.
std::u16string Item::JoinOptions(const std::vector<ItemOption>& options) {
  std::u16string text;
  for (size_t i = 0; i < options.size(); ++i) {
    if (i > 0) text.push_back(u';');
    text += options[i].ToOptionString();
  }
  return text;
}

// Adds the increments of the levels gained or subtracts those of the levels lost; at most one of
// the two loops runs. With steps 5, 5, 10, going from level 1 to 3 adds 5 + 10 = 15, and going
// back from 3 to 1 takes off the same 15.
void Item::SetLevel(int32_t newLevel) {
  std::vector<ItemOption> options = GetOptions();
  if (!options.empty()) {
    const int32_t current = level;
    for (ItemOption& option : options) {
      const ItemOptionTemplate& templ = *option.GetItemOptionTemplate();
      // Gem options carry a gem level of their own, raised by UpgradeGemOption, so the item's
      // level must not move them.
      if (templ.type == ItemOptionTemplate::TypeGem) continue;
      const std::vector<int32_t> steps = templ.GetLevelValues();
      // Level i is step i - 1; levels below 1 have no step.
      const auto step = [&](int32_t i) {
        // Levels past the end of the list also contribute 0, so a short step list leaves the value
        // where its last step put it.
        return i >= 1 && steps.size() >= static_cast<size_t>(i) ? steps[static_cast<size_t>(i - 1)] : 0;
      };
      for (int32_t i = current; i > newLevel; --i) option.AddValue(-step(i));
      for (int32_t i = current + 1; i <= newLevel; ++i) option.AddValue(step(i));
    }
    strOptions = JoinOptions(options);
  }
  level = static_cast<int8_t>(newLevel);
}

// Buys gem levels one after another while the gems last. With costs 0, 1, 2, 4, at least four
// steps, old level 0 and 3 gems, level 1 takes 1 and level 2 takes 2; level 3 would need 4, so the
// result is {gem id, 0, 2, 3}. Only the item's options change: the caller has to remove the used
// gems from their stack.
std::optional<std::array<int32_t, 4>> Item::UpgradeGemOption(int32_t gemCount, int32_t gemItemId) {
  std::vector<ItemOption> options = GetOptions();
  if (options.empty()) return std::nullopt;
  const int32_t gemOptionId = ItemOption::GetOptionIdForGem(gemItemId);
  const int32_t maxGemLevel = GetMaxGemLevel();
  const std::vector<int32_t>& cost = DataCenter::GetInstance().ngocKhamUpgrade;
  // Declared outside the loop so that several options of the same gem draw on one supply instead
  // of each spending the full count.
  int64_t remaining = gemCount;
  std::optional<std::array<int32_t, 4>> result;
  for (ItemOption& option : options) {
    const ItemOptionTemplate& templ = *option.GetItemOptionTemplate();
    if (templ.type != ItemOptionTemplate::TypeGem || option.GetId() != gemOptionId) continue;
    const int32_t oldLevel = option.GetGemLevel();
    std::array<int32_t, 4> taken{gemItemId, oldLevel, oldLevel, 0};
    const std::vector<int32_t> steps = templ.GetLevelValues();
    const int64_t limit = static_cast<int64_t>(std::min(steps.size(), cost.size()));
    for (int64_t n = std::max<int64_t>(static_cast<int64_t>(oldLevel) + 1, 1); n < limit; ++n) {
      const int32_t price = cost[static_cast<size_t>(n)];
      if (n > maxGemLevel || remaining < price) continue;
      option.AddValue(steps[static_cast<size_t>(n - 1)]);
      // The reached level is stored in the option itself, next to the raised value, so that it
      // survives in the joined text.
      option.values[3] = static_cast<int32_t>(n);
      taken[2] = static_cast<int32_t>(n);
      taken[3] += price;
      remaining -= price;
    }
    result = taken;
  }
  strOptions = JoinOptions(options);
  return result;
}

// gemOptions is appended to, not cleared, so pass an empty list to get this item's gems alone. The
// returned option is a copy; changing it does not alter the item.
std::optional<ItemOption> Item::FindGemOption(std::vector<ItemOption>& gemOptions, int32_t gemId) const {
  const int32_t optionId = ItemOption::GetOptionIdForGem(gemId);
  std::optional<ItemOption> found;
  for (const ItemOption& option : GetOptions()) {
    if (option.GetItemOptionTemplate()->type != ItemOptionTemplate::TypeGem) continue;
    gemOptions.push_back(option);
    if (option.GetId() == optionId) found = option;
  }
  return found;
}

// Extends only the caller's list. strOptions is left alone, so the bonus never shows up in
// GetOptions.
void Item::AddTypeBonusOption(std::vector<ItemOption>& list) const {
  switch (Type()) {
    case 6:
      list.emplace_back(u"323,200,-1");
      break;
    case 7:
      list.emplace_back(u"324,250,-1");
      break;
    case 8:
      list.emplace_back(u"304,300,-1");
      break;
    case 9:
      list.emplace_back(u"310,250,-1");
      break;
    default:
      break;
  }
}

// ---- Kinds ---------------------------------------------------------------------------

bool Item::IsTypeTrangBi() const {
  // The table can add types to the fixed ranges but cannot remove them: 12 counts either way,
  // while 20 counts only if bodyItemTypes lists it. Read uses this answer to choose the record
  // layout, so a change here also changes how messages are parsed.
  const int32_t type = Type();
  for (const auto& body : DataCenter::GetInstance().bodyItemTypes)
    if (body && body->type == type) return true;
  return (type >= 40 && type <= 43) || type < 19;
}

bool Item::IsTypePet() const {
  const int32_t type = Type();
  return type >= 40 && type <= 43;
}

bool Item::IsTypeAura() const {
  return Type() == TypeAura;
}
bool Item::IsTypeHieuUng() const {
  return Type() == TypeHieuUng;
}
bool Item::IsTypeHonHoan() const {
  return Type() == TypeHonHoan;
}
bool Item::IsWeapon() const {
  return Type() == 1;
}

bool Item::IsClothing() const {
  const int32_t type = Type();
  return type == 0 || type == 2 || type == 4 || type == 6 || type == 8;
}

bool Item::IsAccessory() const {
  const int32_t type = Type();
  return type == 3 || type == 5 || type == 7 || type == 9;
}

// The three groups together cover types 0 to 9, the same range as IsEquipmentType.
bool Item::IsMainEquipment() const {
  return IsClothing() || IsAccessory() || IsWeapon();
}
bool Item::IsCloak() const {
  return Type() == TypeCloak;
}
bool Item::IsStone() const {
  return Type() == TypeStone;
}

// This group and the two below split types 0 to 9 without the weapon, type 1, into three sets of
// three. GetLinkedEquipTypes uses the same sets, so keep them in step.
bool Item::IsSharinganType() const {
  const int32_t type = Type();
  return type == 2 || type == 7 || type == 8;
}

bool Item::IsByakuganType() const {
  const int32_t type = Type();
  return type == 5 || type == 6 || type == 9;
}

bool Item::IsRinneganType() const {
  const int32_t type = Type();
  return type == 0 || type == 3 || type == 4;
}

bool Item::IsEventItem() const {
  // Only the template's text is lowered, so the caption has to be in lower case already for the
  // two to match.
  return TextUtils::ToLower(Template().detail) == Caption::eventItem;
}

bool Item::IsMaxedBiKip() const {
  if (Type() != TypeBiKip) return false;
  try {
    const std::vector<ItemOption> options = GetOptions();
    return !options.empty() && options[0].GetValue() == options[0].GetMaxValue();
  } catch (const std::exception&) {
    // Option text that cannot be parsed counts as not maxed instead of passing the exception to
    // the caller.
    return false;
  }
}

bool Item::IsMaxedBuaNo() const {
  if (Type() != TypeBuaNo) return false;
  try {
    const std::vector<ItemOption> options = GetOptions();
    // Looks at the first two options by position, so their order in strOptions matters; fewer than
    // two means not maxed.
    return options.size() >= 2 && options[0].GetValue() == options[0].GetMaxValue() &&
           options[1].GetValue() == options[1].GetMaxValue();
  } catch (const std::exception&) {
    return false;
  }
}

// Requires level 0 where IsSeparableCaiTrang requires a level above 0, so an item never satisfies
// both. The player's own level must also reach levelNeed.
bool Item::IsCombinableCaiTrang() const {
  const ItemTemplate& templ = Template();
  return templ.type == TypeCaiTrang && expiry == -1 && level == 0 &&
         PlayerRecords::CurrentPlayerLevel() >= templ.levelNeed;
}

bool Item::IsSeparableCaiTrang() const {
  return Type() == TypeCaiTrang && expiry == -1 && level > 0;
}

bool Item::IsEnhanceInput() const {
  return IsStone() || CanEnhance() || id == 162;
}

bool Item::IsEnhancedEquipment() const {
  return IsEquipmentType(Type()) && level > 0;
}

bool Item::IsInlayInput() const {
  return Type() == TypeGem || IsMainEquipment();
}

bool Item::IsTransferInput() const {
  const int32_t type = Type();
  return IsEquipmentType(type) || type == TypeTransferTalisman;
}

bool Item::IsRefineInput() const {
  return (IsEquipmentType(Type()) && GetTinhThachValue() >= 1) || id == 658;
}

bool Item::IsBuaNoUpgradeInput() const {
  return Type() == TypeBuaNo || id == 160;
}

bool Item::IsTinhLuyen() const {
  return IsEquipmentType(Type()) && level >= 14 &&
         (HasAdvancedTierMarker() || HasLucDaoTier() || HasThienDaoTier() || HasVoCucTier());
}

// Accepts either side of the upgrade: a weapon of levelNeed 20 or more with the Hokage marker, or
// the matching gem. The three checks below follow the same pattern for their type groups.
bool Item::IsHienNhanUpgradeInput() const {
  const ItemTemplate& templ = Template();
  return (templ.type == 1 && templ.levelNeed >= 20 && HasHokageMarker()) || id == 353;
}

bool Item::IsSharinganUpgradeInput() const {
  return (IsSharinganType() && Template().levelNeed >= 20 && HasHokageMarker()) || id == 565;
}

bool Item::IsByakuganUpgradeInput() const {
  return (IsByakuganType() && Template().levelNeed >= 20 && HasHokageMarker()) || id == 563;
}

bool Item::IsRinneganUpgradeInput() const {
  return (IsRinneganType() && Template().levelNeed >= 20 && HasHokageMarker()) || id == 567;
}

bool Item::IsLucDaoTierOrGem() const {
  return HasLucDaoTier() || IsTierGemId(id);
}
bool Item::IsThienDaoTierOrGem() const {
  return HasThienDaoTier() || IsTierGemId(id);
}
bool Item::IsAdvancedTierOrGem() const {
  return HasAdvancedTierMarker() || IsTierGemId(id);
}

// Ids 476 to 484 count only when permanent; the same id with an expiry does not.
bool Item::IsTailedBeast() const {
  return expiry == -1 && id >= 476 && id <= 484;
}

bool Item::IsUsable() const {
  const int32_t type = Type();
  return !(type == TypeStone || type == TypeTransferTalisman || type == TypeGem || type == TypeNotUsable ||
           id == 162 || id == 176);
}

// ---- Option markers --------------------------------------------------------------------

bool Item::HasOption(int32_t optionId) const {
  // Parses the option text anew, so a check that combines several markers parses it once per
  // marker asked. Malformed text raises InvalidDataException from here.
  for (const ItemOption& option : GetOptions())
    if (option.GetId() == optionId) return true;
  return false;
}

bool Item::HasHokageMarker() const {
  return HasOption(ItemOption::HokageMarker);
}
bool Item::HasSharinganMarker() const {
  return HasOption(ItemOption::SharinganMarker);
}
bool Item::HasByakuganMarker() const {
  return HasOption(ItemOption::ByakuganMarker);
}
bool Item::HasRinneganMarker() const {
  return HasOption(ItemOption::RinneganMarker);
}
bool Item::HasHienNhanMarker() const {
  return HasOption(ItemOption::HienNhanMarker);
}
bool Item::HasLucDaoMarker() const {
  return HasOption(ItemOption::LucDaoMarker);
}
// Tests the same option id as HasLucDaoMarker, so the two always agree.
bool Item::HasLucDaoTier() const {
  return HasOption(ItemOption::LucDaoMarker);
}
bool Item::HasThienDaoTier() const {
  return HasOption(ItemOption::ThienDaoTier);
}
bool Item::HasVoCucTier() const {
  return HasOption(ItemOption::VoCucTier);
}

bool Item::HasAdvancedTierMarker() const {
  for (const ItemOption& option : GetOptions())
    if (option.IsAdvancedTierMarker()) return true;
  return false;
}

bool Item::HasHokageOrAdvancedMarker() const {
  return HasHokageMarker() || HasAdvancedTierMarker();
}

bool Item::HasGemOption() const {
  for (const ItemOption& option : GetOptions())
    if (option.GetItemOptionTemplate()->type == ItemOptionTemplate::TypeGem) return true;
  return false;
}

// ---- Limits ------------------------------------------------------------------------------

bool Item::CanEnhance() const {
  const ItemTemplate& templ = Template();
  if (!IsEquipmentType(templ.type)) return false;
  const int32_t need = templ.levelNeed;
  // The markers are tested from the most to the least generous limit, so this one wins when an
  // item has both kinds. The limits are exclusive: an unmarked item with levelNeed 40 can be
  // enhanced at level 13 but not at 14.
  if (HasLucDaoMarker()) return level < 100;
  if (HasAdvancedTierMarker()) {
    if (need >= 60) return level < 18;
    if (need >= 50) return level < 17;
    if (need >= 20) return level < 16;
    return false;
  }
  if (need >= 50) return level < 16;
  if (need >= 40) return level < 14;
  if (need >= 30) return level < 12;
  if (need >= 20) return level < 8;
  return level < 4;
}

// The first marker in option order decides, and an item without either stays at 16.
// UpgradeGemOption never raises a gem above this level.
int32_t Item::GetMaxGemLevel() const {
  for (const ItemOption& option : GetOptions()) {
    if (option.IsLucDaoMarker()) return 18;
    if (option.IsAdvancedTierMarker()) return 17;
  }
  return 16;
}

int32_t Item::GetMaxGemTypes() const {
  const int32_t need = Template().levelNeed;
  if (need >= 50) return 4;
  if (need >= 40) return 3;
  if (need >= 30) return 2;
  return 1;
}

// ---- Prices and texts ----------------------------------------------------------------------

int32_t Item::GetBuyPrice() const {
  // The first positive price wins. GetBuyCurrencyStyle and GetBuyPriceText test the currencies in
  // the same order, and all three must change together or an offer would show one currency's
  // number with another's name. With bacBuy 500 and tinhThachBuy 20 the price is 500, with style
  // -5, or -999 when isLucDao is set.
  for (int32_t price : {vangBuy, vangKhoaBuy, bacBuy, bacKhoaBuy})
    if (price >= 1) return price;
  return std::max(tinhThachBuy, 0);
}

int32_t Item::GetBuyCurrencyStyle() const {
  if (vangBuy > 0) return -3;
  if (vangKhoaBuy > 0) return -4;
  if (bacBuy > 0) return isLucDao ? -999 : -5;
  if (bacKhoaBuy >= 1) return -6;
  if (tinhThachBuy >= 1) return -9;
  return 0;
}

std::u16string Item::GetBuyPriceText() const {
  // The position here is also the index into Caption::currencyNames, and position 2 is bacBuy, the
  // one isLucDao relabels. Reordering the array would pair prices with the wrong words.
  const std::array<int32_t, 5> prices{vangBuy, vangKhoaBuy, bacBuy, bacKhoaBuy, tinhThachBuy};
  for (size_t i = 0; i < prices.size(); ++i) {
    if (prices[i] <= 0) continue;
    const std::u16string& word =
        (i == 2 && isLucDao) ? Caption::sixPathsCard : CaptionAt(Caption::currencyNames, i);
    return Utils::NumberFormat(prices[i]) + u" " + word;
  }
  return {};
}

// The lock affects only the currency suffix, not the number. Equipment that is not of the
// fixed-price type is priced at one per option, and other items show 0.
std::u16string Item::GetSellPriceText() const {
  int32_t price = 0;
  if (Type() == TypeFixedPrice)
    price = 50000;
  else if (IsTypeTrangBi())
    price = static_cast<int32_t>(GetOptions().size());
  return Utils::NumberFormat(price) + (isLock ? Caption::lockedSilverSuffix : Caption::silverSuffix);
}

// Treats expiry as a length of time and shows the largest unit that fits, dropping the remainder:
// 10 days become 1 of unit 1, the seven-day unit. A permanent item's -1 divides down to 0 of unit
// 5.
std::u16string Item::GetDurationText() const {
  int64_t count = 0;
  size_t unit = 0;
  if (expiry >= 30 * kDay) {
    count = expiry / (30 * kDay);
    unit = 0;
  } else if (expiry >= 7 * kDay) {
    count = expiry / (7 * kDay);
    unit = 1;
  } else if (expiry >= kDay) {
    count = expiry / kDay;
    unit = 2;
  } else if (expiry >= kHour) {
    count = expiry / kHour;
    unit = 3;
  } else if (expiry < kMinute) {
    count = expiry / kSecond;
    unit = 5;
  } else {
    count = expiry / kMinute;
    unit = 4;
  }
  return DecimalParser::ToText(count) + u" " + CaptionAt(Caption::timeUnitNames, unit);
}

// Reads expiry as a point in time, unlike GetDurationText, so the caller must know which meaning
// the item's expiry has.
std::u16string Item::GetExpiryDateText() const {
  return Utils::FormatDateHourMinute(expiry);
}

// ---- Element matching and sets ---------------------------------------------------------------

std::vector<int32_t> Item::GetLinkedEquipTypes() {
  // The result is also kept in linkedEquipTypes, which is why the method is not const; each call
  // overwrites the previous content.
  switch (Type()) {
    case 0:
      linkedEquipTypes = {3, 4};
      break;
    case 3:
      linkedEquipTypes = {0, 4};
      break;
    case 4:
      linkedEquipTypes = {0, 3};
      break;
    case 2:
      linkedEquipTypes = {7, 8};
      break;
    case 7:
      linkedEquipTypes = {2, 8};
      break;
    case 8:
      linkedEquipTypes = {2, 7};
      break;
    case 5:
      linkedEquipTypes = {6, 9};
      break;
    case 6:
      linkedEquipTypes = {5, 9};
      break;
    case 9:
      linkedEquipTypes = {6, 5};
      break;
    default:
      linkedEquipTypes.clear();
      break;
  }
  return linkedEquipTypes;
}

std::shared_ptr<Item> Item::FindEquippedByType(int32_t type, bool bodySet, const ItemWearer& owner) {
  // Returns the first match in slot order. Empty slots and items with an unknown template are
  // passed over, so one bad entry does not stop the search.
  for (const std::shared_ptr<Item>& worn : owner.WornItems(bodySet)) {
    if (!worn) continue;
    const std::shared_ptr<ItemTemplate> templ = worn->FindTemplate();
    if (templ && templ->type == type) return worn;
  }
  return nullptr;
}

// Weapons and TypeElementMatch items score 3 or 0, while the others score one for each matching
// partner, at most 2. For a type 0 item with he 2, a worn type 3 with he 2 and a type 4 with id
// 881 give 2.
int32_t Item::CountElementMatches(bool bodySet, const ItemWearer& owner) {
  const auto matches = [this](const std::shared_ptr<Item>& other) {
    return other && (other->he == he || other->id == UniversalElementItem);
  };
  const std::vector<std::shared_ptr<Item>>& firstSet = owner.WornItems(false);
  // Fixed slots are read from the first set whatever bodySet says, and a list too short for the
  // slot gives null, which counts as no match.
  const auto wornAt = [&firstSet](size_t slot) { return slot < firstSet.size() ? firstSet[slot] : nullptr; };
  const int32_t type = Type();
  if (type == 1) {
    if (owner.WearerElement() == he) return 3;
    if (bodySet) return 0;
    return matches(wornAt(15)) ? 3 : 0;
  }
  if (type == TypeElementMatch) {
    const std::shared_ptr<Item> weapon = wornAt(1);
    return weapon && weapon->he == he ? 3 : 0;
  }
  int32_t count = 0;
  for (int32_t linked : GetLinkedEquipTypes())
    if (matches(FindEquippedByType(linked, bodySet, owner))) ++count;
  return count;
}

void Item::SetElementBorder() {
  static constexpr std::array<int32_t, 5> kBorders{3572, 3578, 3566, 3560, 3554};
  // he 1 picks 3572 and he 5 picks 3554; outside 1 to 5 the icon is reset to -1, so call this
  // again after he changes.
  borderIconId = he >= 1 && he <= 5 ? kBorders[static_cast<size_t>(he - 1)] : -1;
}

// ---- Refining value ------------------------------------------------------------------------------

int32_t Item::GetTinhThachValue() const {
  static constexpr std::array<int32_t, 9> kCloakBases{120, 240, 360, 480, 600, 720, 800, 1000, 1200};
  int64_t base = 0;
  if (id >= 125 && id <= 133)
    base = kCloakBases[static_cast<size_t>(id - 125)];
  else if (id == 535)
    base = 1600;
  if (base > 0) {
    // A timed cloak is worth less the more of its 30 days are left.
    const int64_t left = expiry - Utils::Time();
    // A permanent cloak has expiry -1, which makes left negative, so its worth comes from the
    // rules further down.
    if (left >= kDay) {
      // Whole days used up out of 30, times the base. For base 120 with 10 days left, p is 20 *
      // 120 = 2400 and the worth is 120 - 80 = 40; with 20 days left it is 80.
      const int64_t p = (30 - left / kDay) * base;
      if (p >= 30 && base - p / 30 > 0) return static_cast<int32_t>(base - p / 30);
    }
  }
  const ItemTemplate& templ = Template();
  // Permanent items of this type carry their worth as a number in the template's detail text; text
  // that is not a number makes them worth 0.
  if (templ.type == TypeCrystalValued && expiry == -1) {
    try {
      return DecimalParser::ParseInt32(templ.detail);
    } catch (const std::exception&) {
      return 0;
    }
  }
  const std::vector<ItemOption> options = GetOptions();
  if (options.empty()) return 0;
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  float multiplier = 1.0f;
  // Sorts the options into three counts by template type; types 1, 8 and above 9 add to none of
  // them. The multiplier is overwritten, not accumulated, so the last option that sets one
  // decides.
  for (const ItemOption& option : options) {
    const int32_t kind = option.GetItemOptionTemplate()->type;
    if (kind <= 0)
      ++a;
    else if (kind == 2)
      ++b;
    else if (kind >= 3 && kind <= 7)
      ++c;
    if (option.GetId() == ItemOption::HokageMarker)
      multiplier = 1.2f;
    else if (kind == 9)
      multiplier = 1.4f;
  }
  if (a < 2 || b < 2) return 0;
  const int32_t need = templ.levelNeed;
  int32_t neededC = 2;
  if (need >= 50)
    neededC = 5;
  else if (need >= 40)
    neededC = 4;
  else if (need >= 30)
    neededC = 3;
  else if (need >= 20)
    neededC = 2;
  else if (need >= 10)
    neededC = 1;
  // The number of type 3 to 7 options required grows with levelNeed: 3 from level 30, 4 from 40
  // and 5 from 50. One too few makes the item worthless for refining.
  if (c < neededC) return 0;
  // The casts drop the fraction, so below levelNeed 20 the worth is 1 whatever the multiplier.
  // From 20 to 29, 1.2 gives 3 and 1.4 gives 4; at 50 with counts 2, 2 and 5, 1.2 * 9 = 10.8 gives
  // 10.
  if (need < 20) return static_cast<int32_t>(multiplier);
  if (need < 30) return static_cast<int32_t>(multiplier * 3.0f);
  return static_cast<int32_t>(multiplier * static_cast<float>(a + b + c));
}

}  // namespace Nuvero::Game
