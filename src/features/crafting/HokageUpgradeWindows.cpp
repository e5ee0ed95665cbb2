/*
 * Drives several equipment upgrade windows from one table of kinds, whose rows hold captions, ids,
 * costs and the functions that choose bonus options. HokageUpgradeWindow reads its row throughout:
 * the bag list is filtered by it, Update builds the preview in upgradeItems[1] from the item in
 * upgradeItems[0], and Paint takes its texts from it. SendUpgrade sends the item's location with
 * the gems, and OnUpgradeDone later clears the held slots and shows the finished item in place of
 * the preview. LucDaoUpgradeWindow picks its row by mode and replaces the costs, texts and
 * request.
 */
#include "features/crafting/HokageUpgradeWindows.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingColors.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

using Options = std::vector<std::u16string>;

constexpr int32_t GemColumns = 2;

int32_t TemplateType(const Item& item) {
  const auto templ = item.GetItemTemplate();
  // -1 matches none of the types listed in the ByType calls, so an item without a template gets no
  // type entry.
  return templ ? templ->type : -1;
}

int32_t LevelNeed(const Item& item) {
  const auto templ = item.GetItemTemplate();
  // An item without a template counts as level 0, which lies below every option band.
  return templ ? templ->levelNeed : 0;
}

// Both ends belong to the range, so neighbouring bands such as 20-29 and 30-39 leave no gap and do
// not overlap.
bool Within(int32_t levelNeed, int32_t low, int32_t high) {
  return levelNeed >= low && levelNeed <= high;
}

// The entry of an element (1-5); empty for an item without one of them.
Options ByElement(const Item& item, const std::array<const char16_t*, 5>& entries) {
  if (item.he < 1 || item.he > 5) return {};
  return {entries[static_cast<size_t>(item.he - 1)]};
}

Options Joined(Options first, const Options& second) {
  // `first` is the function's own copy, so the caller's list stays as it was. Order and duplicates
  // are kept.
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The element entry of the eye upgrades.
Options EyeElement(const Item& item) {
  // The entries stand in the order of he, and the ids do not rise with it: he 1 gives 36 but he 5
  // gives 35.
  return ByElement(item, {u"36,120,-1", u"37,120,-1", u"38,120,-1", u"39,120,-1", u"35,120,-1"});
}

// The eye upgrades' tier rules; `Line` names the weapon-line option of the 20-29 band.
template <Options (*Line)(const Item&)>
std::optional<Options> EyeTier(const Item& item, int32_t levelNeed, int32_t optionType) {
  // A band matches only together with its own option type: levelNeed 25 needs type 4 and levelNeed
  // 35 needs type 5. The higher the band, the fewer entries it adds.
  if (Within(levelNeed, 20, 29) && optionType == 4)
    return Joined(Joined(Line(item), EyeElement(item)), {u"42,20,-1"});
  if (Within(levelNeed, 30, 39) && optionType == 5) return Joined(EyeElement(item), {u"42,20,-1"});
  if (Within(levelNeed, 40, 49) && optionType == 6) return Options{u"42,20,-1"};
  // No value means that this option triggers nothing and BuildPreview goes on looking. That
  // differs from a list that happens to be empty, which would end the search.
  return std::nullopt;
}

void EyeTypeSeven(const Item& item, int32_t levelNeed, std::vector<ItemOption>& list) {
  // The two tests build on each other: levelNeed 55 gets the first entry, 65 gets the entry and
  // the type bonus, and below 50 nothing is added.
  if (levelNeed >= 50) list.emplace_back(u"253,2000,-1");
  if (levelNeed >= 60) item.AddTypeBonusOption(list);
}

// The entry of the item's template type among `entries`; none for another type.
Options ByType(const Item& item, std::initializer_list<std::pair<int32_t, const char16_t*>> entries) {
  const int32_t type = TemplateType(item);
  // A type that is not listed yields an empty list, which Joined accepts, so the fixed entries
  // next to it still appear.
  for (const auto& [entryType, entry] : entries)
    if (entryType == type) return {entry};
  return {};
}

// ---- Byakugan ------------------------------------------------------------------------------

Options ByakuganPair(const Item& item) {
  // Type 5, for example, gives "174,2,-1" followed by "173,20,-1"; a type outside the three gives
  // just the second.
  return Joined(ByType(item, {{6, u"166,60,-1"}, {5, u"174,2,-1"}, {9, u"255,2,-1"}}), {u"173,20,-1"});
}

Options ByakuganLine(const Item& item) {
  // Every type other than 6 falls to the second entry, whereas the Sharingan and Rinnegan lines
  // add nothing for an unlisted type.
  return {TemplateType(item) == 6 ? u"32,20,-1" : u"33,20,-1"};
}

// ---- Sharingan and Rinnegan ----------------------------------------------------------------

Options SharinganPair(const Item& item) {
  return Joined(ByType(item, {{8, u"161,85,-1"}, {2, u"162,1,-1"}, {7, u"167,70,-1"}}), {u"173,20,-1"});
}

Options SharinganLine(const Item& item) {
  return ByType(item, {{7, u"33,20,-1"}, {2, u"32,20,-1"}, {8, u"32,20,-1"}});
}

Options RinneganPair(const Item& item) {
  return Joined(ByType(item, {{0, u"256,4,-1"}, {4, u"257,4,-1"}, {3, u"258,25,-1"}}), {u"173,20,-1"});
}

Options RinneganLine(const Item& item) {
  return ByType(item, {{3, u"33,20,-1"}, {0, u"32,20,-1"}, {4, u"32,20,-1"}});
}

// ---- Sage ----------------------------------------------------------------------------------

Options SagePair(const Item& item) {
  // Chosen by he, not by template type. An item whose he is outside 1-5 keeps only the fixed
  // entry.
  return Joined(ByElement(item, {u"168,10,-1", u"169,10,-1", u"170,10,-1", u"171,10,-1", u"172,10,-1"}),
                {u"254,10,-1"});
}

// The item is not used, but the parameter is needed to fit the tierOptions pointer that the eye
// upgrades share. Each higher band drops the leading entry of the one below.
std::optional<Options> SageTier(const Item&, int32_t levelNeed, int32_t optionType) {
  if (Within(levelNeed, 20, 29) && optionType == 4) return Options{u"31,350,-1", u"41,120,-1", u"47,150,-1"};
  if (Within(levelNeed, 30, 39) && optionType == 5) return Options{u"41,130,-1", u"47,150,-1"};
  if (Within(levelNeed, 40, 49) && optionType == 6) return Options{u"47,150,-1"};
  return std::nullopt;
}

void SageTypeSeven(const Item& item, int32_t levelNeed, std::vector<ItemOption>& list) {
  // Works on the levels the eye upgrades leave out: 20 to 49 gets the entries, and 50 and above
  // gets none.
  if (!Within(levelNeed, 20, 49)) return;
  list.emplace_back(u"252,5,-1");
  for (const auto& option :
       ByElement(item, {u"259,80,-1", u"260,80,-1", u"261,80,-1", u"262,80,-1", u"263,80,-1"}))
    list.emplace_back(option);
}

// ---- Tier upgrades -------------------------------------------------------------------------

bool AdvancedOrGem(const Item& item) {
  return item.IsAdvancedTierOrGem();
}

bool SixPathsOrGem(const Item& item) {
  // Gear that already has the next tier is shut out, so it is not offered for the same step again.
  return item.IsLucDaoTierOrGem() && !item.HasThienDaoTier();
}

bool HeavenlyOrGem(const Item& item) {
  return item.IsThienDaoTierOrGem() && !item.HasVoCucTier();
}

// The table rows store the addresses of these strings and of the empty hint list, so they have to
// live as long as the table does.
const std::u16string HeavenlyLabel = u"Thiên đạo";
const std::u16string InfinityLabel = u"Vô cực";
const std::vector<std::u16string> NoGemHints;

// A tier upgrade: no preview and no gem of its own; the success line names the sage marker.
HokageUpgradeKind TierKind(const std::u16string* label, bool (*accepts)(const Item&)) {
  // The null marker makes BuildPreview return before it would call the three null function
  // pointers at the end. A row that gets a marker therefore needs all three functions as well. The
  // silver costs stay zero because LucDaoUpgradeWindow computes its own.
  return {label,       accepts,
          -1,          &Caption::chooseMatchingGemType,
          &NoGemHints, ItemOption::HienNhanMarker,
          nullptr,     171,
          172,         nullptr,
          nullptr,     nullptr,
          {}};
}

// The upgrade kinds.
enum KindRow : size_t { Byakugan, Sage, Sharingan, Rinnegan, SixPaths, Heavenly, Infinity, KindCount };

// The rows must stand in the order of KindRow, which is used as the index. The table is built once
// on first use and lives until the program ends, so windows can keep a pointer to their row.
// Captions are stored by address and read when a window uses them.
const std::array<HokageUpgradeKind, KindCount>& Kinds() {
  static const std::array<HokageUpgradeKind, KindCount> kinds = {{
      {&Caption::byakugan,
       [](const Item& item) { return item.IsByakuganUpgradeInput(); },
       563,
       &Caption::needHokagePantsHookPouch,
       &Caption::byakuganGemSlotHints,
       ItemOption::ByakuganMarker,
       u"163,0,-1",
       159,
       160,
       ByakuganPair,
       EyeTier<ByakuganLine>,
       EyeTypeSeven,
       {30000000, 40000000, 25000000}},
      {&Caption::sage,
       [](const Item& item) { return item.IsHienNhanUpgradeInput(); },
       353,
       &Caption::needHokageWeaponLevelForty,
       &Caption::myobokuGemSlotHints,
       ItemOption::HienNhanMarker,
       u"165,0,-1",
       143,
       144,
       SagePair,
       SageTier,
       SageTypeSeven,
       {30000000, 40000000, 25000000}},
      {&Caption::sharingan,
       [](const Item& item) { return item.IsSharinganUpgradeInput(); },
       565,
       &Caption::needHokageShirtShoesTube,
       &Caption::sharinganGemSlotHints,
       ItemOption::SharinganMarker,
       u"159,0,-1",
       157,
       158,
       SharinganPair,
       EyeTier<SharinganLine>,
       EyeTypeSeven,
       {20000000, 40000000, 15000000}},
      {&Caption::rinnegan,
       [](const Item& item) { return item.IsRinneganUpgradeInput(); },
       567,
       &Caption::needHokageBandGlovesRope,
       &Caption::rinneganGemSlotHints,
       ItemOption::RinneganMarker,
       u"164,0,-1",
       161,
       162,
       RinneganPair,
       EyeTier<RinneganLine>,
       EyeTypeSeven,
       {30000000, 40000000, 25000000}},
      TierKind(&Caption::sixPaths, AdvancedOrGem),
      TierKind(&HeavenlyLabel, SixPathsOrGem),
      TierKind(&InfinityLabel, HeavenlyOrGem),
  }};
  return kinds;
}

}  // namespace

const HokageUpgradeKind& ByakuganUpgradeWindow::UpgradeKind() {
  return Kinds()[Byakugan];
}

const HokageUpgradeKind& HienNhanUpgradeWindow::UpgradeKind() {
  return Kinds()[Sage];
}

const HokageUpgradeKind& SharinganUpgradeWindow::UpgradeKind() {
  return Kinds()[Sharingan];
}

const HokageUpgradeKind& RinneganUpgradeWindow::UpgradeKind() {
  return Kinds()[Rinnegan];
}

// The six-paths row serves as the default for any mode other than the two named ones.
const HokageUpgradeKind& LucDaoUpgradeWindow::UpgradeKind(Mode mode) {
  switch (mode) {
    case Mode::Heavenly:
      return Kinds()[Heavenly];
    case Mode::Infinity:
      return Kinds()[Infinity];
    default:
      return Kinds()[SixPaths];
  }
}

// Keeps the address of `kind`, so the row has to outlive the window; the rows of Kinds() do.
HokageUpgradeWindow::HokageUpgradeWindow(MainScreen* screen, const HokageUpgradeKind& kind)
    : EquipBagTabWindow(screen, *kind.tabLabel), upgradeItems(2), gemItems(GemSlotCount), kind(&kind) {
  // The preview is the window's own; only the item and the gems are held.
  heldItems.Hold(upgradeItems[0]);
  // The gem vector is registered as a whole and may change its size, while the item was registered
  // by the address of its element. upgradeItems must therefore keep its two entries without being
  // reallocated.
  heldItems.Hold(gemItems);
}

void HokageUpgradeWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  // The positions in slotGrids carry meaning: 0 is the item, 1 the gems and 2 the preview.
  // CreateTouchRegions turns them into action ids and OnClick turns those back, so a change of
  // order has to be made in all of these places.
  slotGrids[0] = std::make_shared<GridView>(1, 124, top + 20, 30, 30, 30, 1, 1);
  slotGrids[1] = std::make_shared<GridView>(1, 14, top + 20, 64, 96, 32, 3, GemColumns);
  slotGrids[2] = std::make_shared<GridView>(1, 204, top + 20, 30, 30, 30, 1, 1);
  upgradeButton = AddButton(width - 70, height - 33, Caption::upgrade, this, UpgradeAction, -8);
  AddTabControl(upgradeButton, 0);
}

void HokageUpgradeWindow::RefreshBagItems() {
  PackBagItems(kind->accepts);
}

int32_t HokageUpgradeWindow::GemCost(int32_t levelNeed) {
  // Counts 100 gems for each full ten levels, so 45 gives 400 and 55 gives 500. The 60-69 band is
  // the exception, with 700 where the formula would give 600.
  return Within(levelNeed, 60, 69) ? 700 : levelNeed / 10 * 100;
}

int32_t HokageUpgradeWindow::SilverCost(const HokageUpgradeKind& kind, int32_t levelNeed) {
  // The three costs stand for 50-59, 60-69 and everything else, so the last one covers low levels
  // as well as 70 and above. The Sharingan row gives 20,000,000 at 55, 40,000,000 at 65 and
  // 15,000,000 at 45.
  if (Within(levelNeed, 50, 59)) return kind.lockedSilver[0];
  if (Within(levelNeed, 60, 69)) return kind.lockedSilver[1];
  return kind.lockedSilver[2];
}

int64_t HokageUpgradeWindow::GemsShown(int32_t levelNeed) const {
  return GemCost(levelNeed);
}

int64_t HokageUpgradeWindow::SilverShown(int32_t levelNeed) const {
  return SilverCost(*kind, levelNeed);
}

std::u16string HokageUpgradeWindow::HintLine() const {
  return Caption::placeHokageEquipmentAnd + GemName();
}

// Works on a copy and leaves the held item unchanged. The result is null for a kind without a
// marker and when the copy fails.
std::shared_ptr<Item> HokageUpgradeWindow::BuildPreview(const HokageUpgradeKind& kind, const Item& item) {
  if (!kind.marker) return nullptr;
  auto preview = item.Copy();
  if (!preview) return nullptr;
  const int32_t level = preview->level;
  // The options are read and rewritten while the copy stands at level 0. The real level is set
  // again only after strOptions holds the complete new list.
  preview->SetLevel(0);
  preview->isLock = true;
  const int32_t levelNeed = LevelNeed(item);
  std::vector<ItemOption> list;
  bool pairDone = false;
  bool tierDone = false;
  // Builds a second list, because the options being walked must not change under the loop. For a
  // type 6 item with he 1 and levelNeed 35 in the Byakugan row, options of types 2, 5, 7 become
  // 166, 173, the type 2 option, the type 5 option, 36, 42, the type 7 option and the marker. At
  // levelNeed 55 no tier matches type 5, so the type 7 option is followed by 253 instead.
  for (const auto& option : preview->GetOptions()) {
    // The old marker is dropped here, since the kind's own marker is added at the end.
    if (option.GetId() == ItemOption::HokageMarker) continue;
    const int32_t optionType = option.GetItemOptionTemplate()->type;
    // The pair goes in front of the first type 2 option and is added once, however many such
    // options follow.
    if (!pairDone && optionType == 2) {
      for (const auto& entry : kind.elementPair(item)) list.emplace_back(entry);
      pairDone = true;
    }
    list.push_back(option);
    // One bonus group is added per item, so after a match the remaining options are just copied, a
    // type 7 option included.
    if (tierDone) continue;
    if (auto extra = kind.tierOptions(item, levelNeed, optionType)) {
      for (const auto& entry : *extra) list.emplace_back(entry);
      tierDone = true;
    }
    if (optionType == 7) {
      kind.typeSevenOptions(*preview, levelNeed, list);
      tierDone = true;
    }
  }
  // Added after the loop, so the preview has the marker even when no option triggered a bonus.
  list.emplace_back(kind.marker);
  preview->strOptions = Item::JoinOptionList(list);
  preview->SetLevel(level);
  return preview;
}

void HokageUpgradeWindow::Update() {
  try {
    BagTabWindow::Update();
    if (GetSelectedTab() != 0) {
      // The bag list is packed again on every update while the bag tab is open. The preview waits
      // until tab 0 is shown.
      RefreshBagItems();
    } else {
      // Without a preview of its own the slot keeps the last result until the item is taken out.
      const auto& item = upgradeItems[0];
      // With a marker the preview is rebuilt on each update, so placing or removing an item needs
      // no extra call. After an upgrade the flag holds this back, and the result stays visible.
      if (!isUpgradeDone && (!item || kind->marker))
        upgradeItems[1] = item ? BuildPreview(*kind, *item) : nullptr;
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "HokageUpgradeWindow.Update");
  }
}

std::u16string HokageUpgradeWindow::GemName() const {
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  // A kind without a gem has id -1, which the cast turns into the largest size_t. The range test
  // then fails and the name is empty.
  const auto id = static_cast<size_t>(kind->gemTemplateId);
  return id < templates.size() && templates[id] ? templates[id]->name : std::u16string();
}

void HokageUpgradeWindow::SendUpgrade() {
  try {
    const auto& item = upgradeItems[0];
    // One gem in any slot is enough to send; whether the gems cover the cost shown is not checked
    // here.
    const bool anyGem =
        std::any_of(gemItems.begin(), gemItems.end(), [](const auto& gem) { return gem != nullptr; });
    if (!item || !anyGem) {
      if (screen) screen->ShowMessage(MissingPartsToast(), Red);
      return;
    }
    SendRequest(*item);
  } catch (const std::exception& error) {
    Utils::Println(error, "HokageUpgradeWindow.SendUpgrade");
  }
}

// The held item still carries the container and index it was taken from, and these tell the server
// which item is meant. LucDaoUpgradeWindow overrides this step, while the checks in SendUpgrade
// apply to both.
void HokageUpgradeWindow::SendRequest(const Item& item) {
  GameService::UpgradeHokageGear(item.containerType, item.index, gemItems);
}

void HokageUpgradeWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, HintLine(), 14, top + 9, 0, Hint);
    GameFont::DrawString(font, g, *kind->requirementLine, 89, top + 65, 0, Hint);
    // Both costs depend on the item's level, so they are drawn only while an item is placed.
    if (const auto& item = upgradeItems[0]) {
      const int32_t levelNeed = LevelNeed(*item);
      GameFont::DrawString(
          font, g,
          Utils::ReplaceAll(Caption::needAmountFormat, Utils::NumberFormat(GemsShown(levelNeed))) +
              GemCostSuffix(),
          89, top + 80, 0, Hint);
      GameFont::DrawString(
          font, g,
          Utils::ReplaceAll(Caption::needLockedSilverFormat, Utils::NumberFormat(SilverShown(levelNeed))), 89,
          top + 95, 0, Hint);
    }
    const auto& itemSlot = *slotGrids[0];
    SizedEntity::PaintItemSlot(g, itemSlot.cx, itemSlot.cy, upgradeItems[0], itemSlot.selectedIndex >= 0,
                               Caption::equipment);
    const auto& preview = *slotGrids[2];
    SizedEntity::PaintItemSlot(g, preview.cx, preview.cy, upgradeItems[1], preview.selectedIndex >= 0,
                               Caption::preview);
    const int32_t tick = DataCenter::GetInstance().gameTick;
    // The arrow moves one pixel left every three ticks and then jumps back: ticks 0-2 draw it at
    // 170, 3-5 at 169 and 6-8 at 168.
    IconManager::DrawClientIcon(g, ArrowIconId, 0, 170 - (tick % 9) / 3, top + 25, 20);
    // The text shows for remainders 3 to 13 and is hidden for 0 to 2, so it blinks off for three
    // ticks in fourteen: a timer of 17 shows it and 16 hides it.
    if (blinkTimer > 0 && blinkTimer % 14 > 2) {
      const auto& options = DataCenter::GetInstance().itemOptionTemplates;
      const auto id = static_cast<size_t>(kind->forgedOptionTemplateId);
      const auto name = id < options.size() && options[id] ? options[id]->name : std::u16string();
      GameFont::DrawString(font, g, Caption::forgedSuccessfullyPrefix + name, 14, top + 125, 0, Yellow);
    }
    auto& gems = *slotGrids[1];
    const auto& hints = *kind->gemSlotHints;
    gems.BeginPaint(g, cx, cy, gems.width, gems.height);
    for (size_t i = 0; i < gemItems.size(); ++i) {
      const auto cell = static_cast<int32_t>(i);
      // Hints belong to columns, not cells: cells 0, 2 and 4 share the first hint and cells 1, 3
      // and 5 the second. A column without a hint gets an empty caption, which is how the tier
      // kinds work.
      const auto column = static_cast<size_t>(cell % GemColumns);
      SizedEntity::PaintItemSlot(g, (cell % GemColumns) * gems.cellSize, (cell / GemColumns) * gems.cellSize,
                                 gemItems[i], gems.selectedIndex == cell,
                                 column < hints.size() ? hints[column] : std::u16string());
    }
    g.ResetClip();
    // Moves the origin back to zero and then to the window's corner, undoing the shift made for
    // the gem grid. Without this the result effect would be drawn in the wrong place.
    g.Translate(-g.translateX, -g.translateY);
    g.Translate(cx, cy);
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "HokageUpgradeWindow.Paint");
  }
}

void HokageUpgradeWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  // The slots get touch regions only on their own tab, so they cannot take touches meant for the
  // bag list.
  if (GetSelectedTab() != 0) return;
  for (size_t i = 0; i < slotGrids.size(); ++i)
    regions.push_back(slotGrids[i]->CreateRegion(FirstSlotAction + static_cast<int32_t>(i), this));
}

void HokageUpgradeWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  if (GetSelectedTab() != 0) return;
  const int32_t id = region.actionId;
  if (id == UpgradeAction) {
    SendUpgrade();
    return;
  }
  const int32_t slot = id - FirstSlotAction;
  // Other controls share this handler, so an id that does not map to a grid is ignored before
  // slotGrids is indexed.
  if (slot < 0 || slot >= static_cast<int32_t>(slotGrids.size())) return;
  auto& grid = *slotGrids[static_cast<size_t>(slot)];
  selectedSlotType = slot + 1;
  // Only the gem grid has several cells; the item and preview grids have one, so their cell is 0.
  const int32_t cell = slot == 1 ? grid.selectedIndex : 0;
  SelectOneCell(slotGrids, grid, cell);
  std::shared_ptr<Item> item;
  if (slot == 1) {
    if (cell >= 0 && static_cast<size_t>(cell) < gemItems.size()) item = gemItems[static_cast<size_t>(cell)];
  } else {
    // Grid 2 shows upgradeItems[1], since the gems have their own vector between the two.
    item = upgradeItems[slot == 0 ? 0 : 1];
  }
  if (auto info = SizedEntity::ShowItemInfoForRegion(region, this, item)) SetPopup(info);
}

void HokageUpgradeWindow::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  // Ends the display of the last result. The item slot is empty after an upgrade, so the next
  // update on tab 0 clears the result slot, unless a new item has been placed.
  if (tabIndex != 0) isUpgradeDone = false;
}

void HokageUpgradeWindow::OnClose() {
  EquipBagTabWindow::OnClose();
}

void HokageUpgradeWindow::OnUpgradeDone(const std::shared_ptr<Item>& item) {
  // The grids exist only after Init, hence the test. The effect is centred on the preview cell,
  // where the result appears.
  if (const auto& preview = slotGrids[2])
    StartResultEffect(preview->cx + preview->cellSize / 2, preview->cy + preview->cellSize / 2);
  blinkTimer = SuccessBlinkTicks;
  // Without this flag the next update would find the item slot empty and wipe the result.
  isUpgradeDone = true;
  // The server spent the gems and stored the upgraded item.
  heldItems.Forget();
  // This slot is not registered with heldItems, so the result is only displayed here and is not
  // given back to the bag with the held pieces.
  upgradeItems[1] = item;
}

}  // namespace Nuvero::Game

namespace Nuvero::Game {

LucDaoUpgradeWindow::LucDaoUpgradeWindow(MainScreen* screen) : LucDaoUpgradeWindow(screen, Mode::SixPaths) {}

// The string is not read: its type alone selects the heavenly mode, as an integer selects the
// infinity mode in the next constructor.
LucDaoUpgradeWindow::LucDaoUpgradeWindow(MainScreen* screen, const std::u16string&)
    : LucDaoUpgradeWindow(screen, Mode::Heavenly) {}

LucDaoUpgradeWindow::LucDaoUpgradeWindow(MainScreen* screen, int32_t)
    : LucDaoUpgradeWindow(screen, Mode::Infinity) {}

LucDaoUpgradeWindow::LucDaoUpgradeWindow(MainScreen* screen, Mode mode)
    : HokageUpgradeWindow(screen, UpgradeKind(mode)),
      isLucDao(mode == Mode::Heavenly),
      isThienDao(mode == Mode::Infinity) {}

// Rebuilds the mode from the two flags. With both set, isLucDao would win; with neither, the mode
// is six paths.
LucDaoUpgradeWindow::Mode LucDaoUpgradeWindow::GetMode() const {
  if (isLucDao) return Mode::Heavenly;
  return isThienDao ? Mode::Infinity : Mode::SixPaths;
}

namespace {

// The costs shown by mode: gems (requirement / 10) x 100 + `gems`, locked silver
// (requirement / 10) x 10,000,000 + `silver`.
struct TierCosts {
  int64_t gems;
  int64_t silver;
};

TierCosts CostsOf(LucDaoUpgradeWindow::Mode mode) {
  switch (mode) {
    case LucDaoUpgradeWindow::Mode::Heavenly:
      return {2150, 115000000};
    case LucDaoUpgradeWindow::Mode::Infinity:
      return {4150, 315000000};
    default:
      return {150, 15000000};
  }
}

}  // namespace

int64_t LucDaoUpgradeWindow::GemsShown(int32_t levelNeed) const {
  // The division drops the last digit before multiplying: levelNeed 45 in heavenly mode gives 4 x
  // 100 + 2150 = 2550.
  return int64_t{levelNeed / 10} * 100 + CostsOf(GetMode()).gems;
}

int64_t LucDaoUpgradeWindow::SilverShown(int32_t levelNeed) const {
  // For the same item, 4 x 10,000,000 + 115,000,000 gives 155,000,000.
  return int64_t{levelNeed / 10} * 10000000 + CostsOf(GetMode()).silver;
}

std::u16string LucDaoUpgradeWindow::HintLine() const {
  switch (GetMode()) {
    case Mode::Heavenly:
      return u"Đặt vào trang bị lục đạo";
    case Mode::Infinity:
      return u"Đặt vào trang bị thiên đạo";
    default:
      return Caption::placeSageOrDojutsuGear;
  }
}

std::u16string LucDaoUpgradeWindow::GemCostSuffix() const {
  return Caption::gemSameTypeAsEquipment;
}

std::u16string LucDaoUpgradeWindow::MissingPartsToast() const {
  return Caption::placeSageOrDojutsuGear;
}

void LucDaoUpgradeWindow::SendRequest(const Item& item) {
  // An item that fits no tier of the mode goes as a six-paths upgrade; the server decides.
  if (isLucDao && item.HasLucDaoTier() && !item.HasThienDaoTier() && !item.HasVoCucTier()) {
    // Reached only with gear that has the six-paths tier and neither of the two above it.
    GameService::UpgradeHeavenlyPathGear(item.containerType, item.index, gemItems);
  } else if (isThienDao && item.HasThienDaoTier() && !item.HasVoCucTier()) {
    GameService::UpgradeInfinityGear(item.containerType, item.index, gemItems);
  } else {
    GameService::UpgradeSixPathsGear(item.containerType, item.index, gemItems);
  }
}

}  // namespace Nuvero::Game
