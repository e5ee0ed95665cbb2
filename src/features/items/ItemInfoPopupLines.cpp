// ItemInfoPopup: the description lines under the item's name, in their order, and the text of
// the hidden-activation header.
#include <array>
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "data/MarketListing.h"
#include "features/social/ClanWindow.h"
#include "features/events/RewardWindows.h"
#include "features/items/CharacterWindow.h"
#include "features/quests/QuestWindow.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/ShopWindows.h"
#include "render/GameFont.h"
#include "ui/ItemInfoPopup.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Templates of this type print no description even if detail is filled; RewardDescriptionType
// prints a sentence made from the template's name instead of detail.
constexpr int32_t NoDescriptionType = 10;
constexpr int32_t RewardDescriptionType = 34;
constexpr int32_t TrainingType = 11;
constexpr int32_t PictureType = 99;
constexpr int32_t WeaponType = 1;
// The description is wrapped this much narrower than the popup.
constexpr int32_t DescriptionMargin = 30;
// 30 days in milliseconds: clan items keep at least this long show no expiry.
constexpr int64_t ClanExpiryFloor = 2'592'000'000LL;

// Plain digits as std::to_string writes them, used for levels and counters; prices go through
// Utils::NumberFormat.
std::u16string Decimal(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

// A plain function rather than a lambda, so that its address can be stored in expiryRows. A null
// parent gives false.
template <class TWindow>
bool IsA(const UiContainer* parent) {
  return dynamic_cast<const TWindow*>(parent) != nullptr;
}

// ---- Expiry: what follows the prefix, by the parent window (first match; none: the end date) ----

enum class ExpiryText { EndDate, Remaining, RemainingOnFirstTab, EndDatePastClanFloor };

struct ExpiryRow {
  bool (*window)(const UiContainer*);
  ExpiryText text;
};

// Since the first match wins, a window type that derives from another listed one would have to
// stand above its base.
const ExpiryRow expiryRows[] = {
    {IsA<ShopWindow>, ExpiryText::RemainingOnFirstTab}, {IsA<BuyItemWindow>, ExpiryText::Remaining},
    {IsA<GoldShopWindow>, ExpiryText::Remaining},       {IsA<FirstTopUpWindow>, ExpiryText::Remaining},
    {IsA<PhucLoiWindow>, ExpiryText::Remaining},        {IsA<TopRaceWindow>, ExpiryText::Remaining},
    {IsA<QuestWindow>, ExpiryText::Remaining},          {IsA<FeatsRankingWindow>, ExpiryText::Remaining},
    {IsA<EventRankingWindow>, ExpiryText::Remaining},   {IsA<ClanWindow>, ExpiryText::EndDatePastClanFloor},
};

// A popup without a parent shows the end date, like a window that is not in the table.
ExpiryText ExpiryTextFor(const UiContainer* parent) {
  if (parent == nullptr) return ExpiryText::EndDate;
  for (const auto& row : expiryRows)
    if (row.window(parent)) return row.text;
  return ExpiryText::EndDate;
}

// ---- Options of the enhancement kinds: the item level above which each lights up ---------------

struct EnhanceThreshold {
  int32_t type;
  // The level must be exceeded, not just reached: type 3 with 3 here lights up at item level 4.
  int32_t aboveLevel;
};

// The table also defines which types count as enhancement options, because IsEnhanceType searches
// it. Adding a type here moves its options under the enhancement header.
constexpr std::array<EnhanceThreshold, 9> enhanceThresholds{
    {{15, 1}, {3, 3}, {4, 7}, {5, 11}, {6, 13}, {7, 15}, {10, 16}, {11, 17}, {16, 18}}};

// Options of type 16 with ids 374 to 394 light up from their own level; 0: never.
constexpr int32_t FirstTieredId = 374;
// Indexed by id minus 374: id 374 lights from level 20, id 377 from 26, id 394 from 34, and id 379
// never does.
constexpr std::array<int32_t, 21> tieredOptionLevels{20, 21, 22, 26, 28, 0, 0, 20, 21, 22, 26,
                                                     28, 30, 32, 34, 0,  0, 0, 30, 32, 34};
constexpr int32_t TieredOptionType = 16;

constexpr int32_t HiddenActivationType = 2;
constexpr int32_t GemType = 8;
constexpr int32_t NumberedType = 14;

// ---- Options of other kinds: text and colour by option id (first match) ------------------------

enum class OptionText { Text, ValueMax, Text337, TreasureMap };

// Both ends of the id range are included, so a row for one id repeats it.
struct OptionColorRow {
  int32_t firstId;
  int32_t lastId;
  // The row tests the option template's id; otherwise the option's first value.
  bool byTemplateId;
  OptionText text;
  int32_t color;
};

// Opaque colours do not fit a positive int32_t, so the bits are carried over by the cast:
// 0xFFFFFFFF becomes -1.
constexpr int32_t Argb(uint32_t value) {
  return static_cast<int32_t>(value);
}

// Rows of both kinds are mixed and the order decides: an option whose template id is 340 and whose
// GetId is 163 takes the 163 row, which stands first.
constexpr std::array<OptionColorRow, 17> optionColorRows{{
    {53, 62, true, OptionText::ValueMax, Argb(0xFF5AB9B4u)},
    {128, 128, true, OptionText::ValueMax, Argb(0xFFFFF600u)},
    {305, 305, true, OptionText::ValueMax, Argb(0xFFFFF600u)},
    {336, 336, true, OptionText::ValueMax, Argb(0xFFF67AFBu)},
    {337, 337, true, OptionText::Text337, Argb(0xFFFFF600u)},
    {105, 105, false, OptionText::TreasureMap, Argb(0xFFFFFFFFu)},
    {148, 148, false, OptionText::Text, Argb(0xFFCC00FFu)},
    {700, 700, false, OptionText::Text, Argb(0xFFFF8700u)},
    {159, 159, false, OptionText::Text, Argb(0xFFFD007Du)},
    {163, 163, false, OptionText::Text, Argb(0xFFFF4400u)},
    {164, 164, false, OptionText::Text, Argb(0xFFB9FE00u)},
    {340, 340, true, OptionText::Text, Argb(0xFFB9FE00u)},
    {165, 165, false, OptionText::Text, Argb(0xFF00FE06u)},
    {361, 361, false, OptionText::Text, Argb(0xFF36F1A4u)},
    {379, 379, false, OptionText::Text, Argb(0xFFFFB837u)},
    {380, 380, false, OptionText::Text, Argb(0xFFFFCBFFu)},
    {389, 391, false, OptionText::Text, Argb(0xFFFFCBFFu)},
}};
// The range from 0 to -1 is empty, so this row matches no id; OptionRowFor returns it when the
// table has no match.
constexpr OptionColorRow otherOption{0, -1, false, OptionText::Text, Argb(0xFF5AB9B4u)};

constexpr int64_t Option337Step = 5'000'000;

// The result refers to constants with static storage, so the caller may keep the reference while
// it builds the line.
const OptionColorRow& OptionRowFor(const ItemOption& option, const ItemOptionTemplate& templ) {
  for (const auto& row : optionColorRows) {
    const int32_t id = row.byTemplateId ? templ.id : option.GetId();
    if (id >= row.firstId && id <= row.lastId) return row;
  }
  return otherOption;
}

// The two other slots of each equipment type's set (-1: the weapon's own pair).
constexpr std::array<std::array<int32_t, 2>, 10> hiddenActivationSlots{
    {{3, 4}, {-1, -1}, {7, 8}, {0, 4}, {0, 3}, {6, 9}, {5, 9}, {2, 8}, {2, 7}, {6, 5}}};

// ---- Names looked up by values from items and the server ----------------------------------------

// A name from a table, or empty; a miss is logged once per table.
template <class T>
std::u16string NameIn(const std::vector<std::shared_ptr<T>>& table, int64_t index, bool& missLogged,
                      const char* tableName) {
  // An index without an entry gives an empty name and does not stop the popup. The caller owns
  // missLogged, so after one miss other bad indexes of the same table stay quiet too.
  if (auto entry = GameTable::Find(table, index)) return entry->name;
  if (!missLogged) {
    missLogged = true;
    Utils::Println(std::string("item popup: no ") + tableName + " entry " + std::to_string(index));
  }
  return {};
}

// The overload for plain lists of names. The sign is tested before the cast to unsigned, and a
// miss is treated as in the overload above.
std::u16string NameIn(const std::vector<std::u16string>& list, int64_t index, bool& missLogged,
                      const char* listName) {
  if (index >= 0 && static_cast<uint64_t>(index) < list.size()) return list[static_cast<size_t>(index)];
  if (!missLogged) {
    missLogged = true;
    Utils::Println(std::string("item popup: no ") + listName + " entry " + std::to_string(index));
  }
  return {};
}

// One flag per table, shared by all popups, so a miss in one table does not hide the first miss in
// another.
bool classMissLogged = false;
bool mapMissLogged = false;
bool itemMissLogged = false;
bool hokageMissLogged = false;
bool genderMissLogged = false;

std::u16string ItemTemplateName(int64_t id) {
  return NameIn(DataCenter::GetInstance().itemTemplates, id, itemMissLogged, "item template");
}

// The shop code a window prices in.
int32_t ShopCodeOf(const UiContainer* parent) {
  // Other windows give -1, for which CurrencyName falls through to the name chosen by template
  // type.
  if (const auto* buy = dynamic_cast<const BuyItemWindow*>(parent)) return buy->shopId;
  if (const auto* shop = dynamic_cast<const ShopWindow*>(parent)) return shop->shopType;
  return -1;
}

// Four shop codes name a token of their own whatever the item is. With other codes the template
// type picks the name, and a type outside 0 to 9 gives an empty one.
std::u16string CurrencyName(int32_t shopCode, int32_t templateType) {
  switch (shopCode) {
    case 32:
      return Caption::kazekageToken;
    case 33:
      return Caption::mizukageToken;
    case 34:
      return Caption::tsuchikageToken;
    case 35:
      return Caption::myobokuToken;
    default:
      break;
  }
  if (templateType < 0 || templateType > 9) return {};
  return NameIn(Caption::hokagePointNames, templateType, hokageMissLogged, "Hokage point name");
}

// The crystal line: its value, then for advanced gear the amount of the matching stone.
std::u16string CrystalText(const Item& item, const ItemTemplate& templ, int32_t crystals) {
  std::u16string text = Utils::ReplaceAll(Caption::canExchangeCrystalsFormat, Utils::NumberFormat(crystals));
  const bool lucDao = item.HasLucDaoMarker();
  if (item.HasAdvancedTierMarker() || lucDao) {
    // The integer division drops the last digit of the level: level 45 gives 4 * 100 - 100 = 300.
    int32_t amount = templ.levelNeed / 10 * 100 - 100;
    // The sixties would come to 500 by the formula and are raised to 600, the same amount as level
    // 70. The doubling comes after this, so a level 65 item with the lucDao marker gets 1200.
    if (templ.levelNeed >= 60 && templ.levelNeed <= 69) amount = 600;
    if (lucDao) amount *= 2;
    // The stone follows from the equipment type. At -1, for types without one, the amount is left
    // out as well and only the crystal text remains.
    int32_t stone = -1;
    switch (templ.type) {
      case WeaponType:
        stone = 353;
        break;
      case 2:
      case 7:
      case 8:
        stone = 565;
        break;
      case 5:
      case 6:
      case 9:
        stone = 563;
        break;
      case 0:
      case 3:
      case 4:
        stone = 567;
        break;
      default:
        break;
    }
    if (stone >= 0) {
      text += Utils::ReplaceAll(Caption::commaAmountFormat, Utils::NumberFormat(amount)) +
              ItemTemplateName(stone);
    }
  }
  return text + Caption::atKinkakuSuffix;
}

int32_t EnhanceColor(const ItemOptionTemplate& templ, int32_t itemLevel) {
  // The tiered ids are tested first because their type 16 is also in enhanceThresholds and would
  // otherwise get the general rule.
  if (templ.type == TieredOptionType && templ.id >= FirstTieredId &&
      templ.id < FirstTieredId + static_cast<int32_t>(tieredOptionLevels.size())) {
    const int32_t from = tieredOptionLevels[static_cast<size_t>(templ.id - FirstTieredId)];
    // Here reaching the level is enough, unlike the thresholds below: id 374 is yellow at level
    // 20, while a type 16 option outside the tiered ids needs 19, one above its 18.
    return from > 0 && itemLevel >= from ? ItemInfoPopup::Yellow : ItemInfoPopup::Grey;
  }
  for (const auto& threshold : enhanceThresholds)
    if (threshold.type == templ.type)
      return itemLevel > threshold.aboveLevel ? ItemInfoPopup::Yellow : ItemInfoPopup::Grey;
  return ItemInfoPopup::Grey;
}

bool IsEnhanceType(int32_t type) {
  for (const auto& threshold : enhanceThresholds)
    if (threshold.type == type) return true;
  return false;
}

}  // namespace

// Appends the lines in display order, so moving a block moves its text in the popup. Without a
// template nothing is added.
void ItemInfoPopup::BuildLines(UiContainer* owner) {
  const auto templPtr = item->GetItemTemplate();
  if (!templPtr) return;
  const ItemTemplate& templ = *templPtr;
  const Character& player = *Character::GetInstance();
  const auto add = [this](std::u16string text, int32_t color) {
    lines.emplace_back(std::move(text), color, Black);
  };

  if (item->IsTypeTrangBi() || item->level > 0) add(u"", White);

  // A negative expiry marks an item without an expiry line.
  if (item->expiry >= 0) {
    bool remaining = false;
    bool shown = true;
    switch (ExpiryTextFor(owner)) {
      case ExpiryText::EndDate:
        break;
      case ExpiryText::Remaining:
        remaining = true;
        break;
      case ExpiryText::RemainingOnFirstTab:
        // The cast needs no null check because expiryRows assigns this kind to ShopWindow alone.
        // The other tabs of the shop show the end date.
        remaining = dynamic_cast<const ShopWindow*>(owner)->GetSelectedTab() == 0;
        break;
      case ExpiryText::EndDatePastClanFloor:
        // Only an expiry above the floor prints an end date; a value of exactly 2,592,000,000
        // prints nothing.
        shown = item->expiry > ClanExpiryFloor;
        break;
    }
    if (shown)
      add(Caption::expiryPrefix + (remaining ? item->GetDurationText() : item->GetExpiryDateText()), Yellow);
  }

  // Shown just when the class is wrong, hence always red; an idClass of 0 asks for no class.
  if (templ.idClass > 0 && templ.idClass != player.idClass) {
    add(Caption::classPrefix +
            NameIn(DataCenter::GetInstance().charClassNames, templ.idClass, classMissLogged, "class name"),
        Red);
  }
  // Unlike the class line this one also appears when the requirement is met, and only its colour
  // changes: red below the level, white from it on.
  if (templ.levelNeed > 0) {
    add(Caption::requiredLevelPrefix + Decimal(templ.levelNeed),
        player.Level() < templ.levelNeed ? Red : White);
  }
  // The special currency price appears under the two windows whose shop code ShopCodeOf can read.
  if (item->moneyNew > 0 && (IsA<BuyItemWindow>(owner) || IsA<ShopWindow>(owner))) {
    add(Caption::requiredPrefix + CurrencyName(ShopCodeOf(owner), templ.type) + u": " +
            Utils::NumberFormat(item->moneyNew),
        Cyan);
  }
  if (templ.taiPhuNeed > 0) {
    add(Caption::requiredWealthPrefix + Decimal(templ.taiPhuNeed),
        player.taiPhu < templ.taiPhuNeed ? Red : White);
  }
  // Only 0 and 1 name a gender and are then used as the index into genderNames; the value 2, open
  // to both, prints no line.
  if ((templ.gioiTinh == 0 || templ.gioiTinh == 1) && templ.gioiTinh != player.gioiTinh) {
    add(Caption::requiredGenderPrefix +
            NameIn(Caption::genderNames, templ.gioiTinh, genderMissLogged, "gender name"),
        Red);
  }
  static constexpr std::array<std::u16string_view, 5> elementTags{u"c#kim", u"c#moc", u"c#thuy", u"c#hoa",
                                                                  u"c#tho"};
  // he counts from 1 and the tags from 0, so he 3 takes the tag at index 2, c#thuy. Values outside
  // 1 to 5 print no element.
  if (item->he >= 1 && item->he <= 5) {
    add(Caption::elementPrefix + std::u16string(elementTags[static_cast<size_t>(item->he - 1)]) +
            item->GetElementName(),
        White);
  }
  add(item->isLock ? Caption::locked : Caption::notLocked, White);
  if (const int32_t crystals = item->GetTinhThachValue(); crystals > 0)
    add(CrystalText(*item, templ, crystals), CrystalGold);
  if (templ.isXepChong) add(Caption::stackable, White);

  // Exactly one price line is printed: the listing's price wins, then a buy price of at least 1,
  // then the sell price.
  if (marketListing) {
    add(Caption::buyPricePrefix + Utils::NumberFormat(marketListing->price), Yellow);
  } else if (item->GetBuyPrice() >= 1) {
    // The view may point into a temporary string, which lives until the end of this statement; the
    // result must not be a view into it.
    add(Caption::buyPricePrefix + Utils::NumberFormat(std::u16string_view(item->GetBuyPriceText())), White);
  } else {
    add(Caption::sellPricePrefix + Utils::NumberFormat(std::u16string_view(item->GetSellPriceText())), White);
  }

  if (!templ.detail.empty() && templ.type != NoDescriptionType) {
    const std::u16string text =
        templ.type == RewardDescriptionType ? Caption::useToReceive + u" " + templ.name : templ.detail;
    // width is already final here because Init lays out the buttons first, so a narrowed popup
    // also wraps its description more tightly.
    for (auto& line : GameFont::WrapTextToArray(GameFont::regular, text, width - DescriptionMargin))
      add(std::move(line), White);
  }

  AddOptionLines(owner);

  if (templ.type == PictureType && !item->strOptions.empty()) {
    add(u"", Teal);
    add(u"", Teal);
  }
}

void ItemInfoPopup::AddOptionLines(UiContainer* owner) {
  const std::vector<ItemOption> options = item->GetOptions();
  if (options.empty()) return;
  // The template is used without a check because BuildLines has returned before this call if there
  // is none.
  const int32_t itemType = item->GetItemTemplate()->type;
  // The number of hidden options that may light up. It stays 0 outside the first tab of the
  // character window, so elsewhere those options are all grey.
  int32_t matches = 0;
  if (const auto* sheet = dynamic_cast<const CharacterWindow*>(owner);
      sheet != nullptr && sheet->GetSelectedTab() == 0 && sheet->character) {
    matches = item->CountElementMatches(sheet->GetSelectedSideTab() != 0, *sheet->character);
  }
  // A header is printed before the first option of its kind. The options keep the item's order and
  // are not grouped, so a later one of that kind follows whatever stands before it.
  bool enhanceHeader = false;
  bool hiddenHeader = false;
  // Counts the numbered options alone, so others in between leave no gaps in the 1, 2, 3.
  int32_t numbered = 0;
  for (size_t i = 0; i < options.size(); ++i) {
    const ItemOption& option = options[i];
    const std::shared_ptr<ItemOptionTemplate> templ = option.GetItemOptionTemplate();
    const int32_t type = templ->type;
    if (IsEnhanceType(type)) {
      if (!enhanceHeader) {
        enhanceHeader = true;
        lines.emplace_back(
            itemType == TrainingType ? Caption::trainingActivation : Caption::enhanceActivation, White,
            HeaderBorder);
      }
      lines.emplace_back(option.GetText(), EnhanceColor(*templ, item->level), Black);
    } else if (type == HiddenActivationType) {
      if (!hiddenHeader) {
        hiddenHeader = true;
        lines.emplace_back(Caption::hiddenActivationPrefix + GetHiddenActivationText(itemType, item->he),
                           White, HeaderBorder);
      }
      // Lit options use up the matches from the top: with 2 matches and three hidden options, the
      // first two are green and the third is grey.
      const bool lit = matches >= 1;
      if (lit) --matches;
      lines.emplace_back(option.GetText(), lit ? Green : Grey, Black);
    } else if (type == GemType) {
      // The line starts with the gem's item name and level in brackets, followed by the option's
      // own text. An unknown gem id leaves the name empty and keeps the rest.
      lines.emplace_back(u"(" + ItemTemplateName(option.GetGemItemId()) + u" " + Caption::levelWord + u" " +
                             Decimal(option.GetGemLevel()) + u") " + option.GetText(),
                         GemColor, Black);
    } else if (type == NumberedType) {
      ++numbered;
      lines.emplace_back(Decimal(numbered) + u". " + option.GetText(), NumberedBlue, Black);
    } else {
      // What no branch above has claimed gets its wording and colour from the table, or the
      // default row.
      const OptionColorRow& row = OptionRowFor(option, *templ);
      switch (row.text) {
        case OptionText::Text:
          lines.emplace_back(option.GetText(), row.color, Black);
          break;
        case OptionText::ValueMax:
          lines.emplace_back(option.GetValueMaxText(), row.color, Black);
          break;
        case OptionText::Text337: {
          // The first option has no previous value: it reads as 0.
          const int64_t previous = i > 0 ? options[i - 1].GetValue() : 0;
          // The amount depends on the option just before this one in the list: a previous value of
          // 3 gives 3 * 5,000,000 + 5,000,000 = 20,000,000, and a first option gives 5,000,000.
          // Reordering the options would change the number shown.
          lines.emplace_back(option.GetText() + Utils::NumberFormat(previous * Option337Step + Option337Step),
                             row.color, Black);
          break;
        }
        case OptionText::TreasureMap:
          // The option's value is an index into the map templates; for an unknown map the prefix
          // still appears with an empty name.
          lines.emplace_back(Caption::treasureLocationPrefix + u"c#yellow" +
                                 NameIn(DataCenter::GetInstance().mapTemplates, option.GetValue(),
                                        mapMissLogged, "map template"),
                             row.color, Black);
          lines.emplace_back(Caption::positionLabel, row.color, Black);
          break;
      }
    }
  }
}

std::u16string ItemInfoPopup::GetHiddenActivationText(int32_t itemType, int32_t element) {
  try {
    const auto& elements = Caption::elementNames;
    const auto& slots = Caption::equipmentSlotNames;
    const int32_t index = element - 1;
    // Elements count from 1, so 0 becomes -1 and gives an empty text. More than nine slot names
    // are required because the pairs below use indexes up to 9.
    if (index < 0 || static_cast<size_t>(index) >= elements.size() || slots.size() <= 9 || itemType < 0 ||
        itemType > 9) {
      return {};
    }
    const std::u16string& e = elements[static_cast<size_t>(index)];
    // Type 2, for example, has the pair 7 and 8, so its header names those two slots, each
    // followed by the element in brackets.
    const auto& pair = hiddenActivationSlots[static_cast<size_t>(itemType)];
    // Weapons must return before the pair is used, as their entry holds -1 twice and would index
    // outside the slot names.
    if (itemType == WeaponType)
      return Caption::character + u" (" + e + u") " + Caption::orTanto + u" (" + e + u")";
    return slots[static_cast<size_t>(pair[0])] + u" (" + e + u"), " + slots[static_cast<size_t>(pair[1])] +
           u" (" + e + u")";
  } catch (const std::exception& error) {
    Utils::Println(error);
    return {};
  }
}

}  // namespace Nuvero::Game
