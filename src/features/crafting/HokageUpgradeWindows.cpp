#include "features/crafting/HokageUpgradeWindows.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using Options = std::vector<std::u16string>;

constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t Hint = static_cast<int32_t>(0xFF5AB9B4u);
constexpr int32_t GemColumns = 2;

int32_t TemplateType(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ ? templ->type : -1;
}

int32_t LevelNeed(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ ? templ->levelNeed : 0;
}

bool Within(int32_t levelNeed, int32_t low, int32_t high) {
  return levelNeed >= low && levelNeed <= high;
}

// The entry of an element (1-5); empty for an item without one of them.
Options ByElement(const Item& item, const std::array<const char16_t*, 5>& entries) {
  if (item.he < 1 || item.he > 5) return {};
  return {entries[static_cast<size_t>(item.he - 1)]};
}

Options Joined(Options first, const Options& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// ---- Byakugan ------------------------------------------------------------------------------

Options ByakuganElement(const Item& item) {
  return ByElement(item, {u"36,120,-1", u"37,120,-1", u"38,120,-1", u"39,120,-1", u"35,120,-1"});
}

Options ByakuganPair(const Item& item) {
  switch (TemplateType(item)) {
    case 6:
      return {u"166,60,-1", u"173,20,-1"};
    case 5:
      return {u"174,2,-1", u"173,20,-1"};
    case 9:
      return {u"255,2,-1", u"173,20,-1"};
    default:
      return {u"173,20,-1"};
  }
}

std::optional<Options> ByakuganTier(const Item& item, int32_t levelNeed, int32_t optionType) {
  if (Within(levelNeed, 20, 29) && optionType == 4) {
    const std::u16string kind = TemplateType(item) == 6 ? u"32,20,-1" : u"33,20,-1";
    return Joined(Joined({kind}, ByakuganElement(item)), {u"42,20,-1"});
  }
  if (Within(levelNeed, 30, 39) && optionType == 5) return Joined(ByakuganElement(item), {u"42,20,-1"});
  if (Within(levelNeed, 40, 49) && optionType == 6) return Options{u"42,20,-1"};
  return std::nullopt;
}

void ByakuganTypeSeven(const Item& item, int32_t levelNeed, std::vector<ItemOption>& list) {
  if (levelNeed >= 50) list.emplace_back(u"253,2000,-1");
  if (levelNeed >= 60) item.AddTypeBonusOption(list);
}

// ---- Sage ----------------------------------------------------------------------------------

Options SagePair(const Item& item) {
  return Joined(ByElement(item, {u"168,10,-1", u"169,10,-1", u"170,10,-1", u"171,10,-1", u"172,10,-1"}),
                {u"254,10,-1"});
}

std::optional<Options> SageTier(const Item&, int32_t levelNeed, int32_t optionType) {
  if (Within(levelNeed, 20, 29) && optionType == 4) return Options{u"31,350,-1", u"41,120,-1", u"47,150,-1"};
  if (Within(levelNeed, 30, 39) && optionType == 5) return Options{u"41,130,-1", u"47,150,-1"};
  if (Within(levelNeed, 40, 49) && optionType == 6) return Options{u"47,150,-1"};
  return std::nullopt;
}

void SageTypeSeven(const Item& item, int32_t levelNeed, std::vector<ItemOption>& list) {
  if (!Within(levelNeed, 20, 49)) return;
  list.emplace_back(u"252,5,-1");
  for (const auto& option :
       ByElement(item, {u"259,80,-1", u"260,80,-1", u"261,80,-1", u"262,80,-1", u"263,80,-1"}))
    list.emplace_back(option);
}

// The upgrade kinds; the other eye upgrades add their rows after these.
enum KindRow : size_t { Byakugan, Sage };

const std::array<HokageUpgradeKind, 2>& Kinds() {
  static const std::array<HokageUpgradeKind, 2> kinds = {{
      {&Caption::byakugan, &Item::IsByakuganUpgradeInput, 563, &Caption::needHokagePantsHookPouch,
       &Caption::byakuganGemSlotHints, ItemOption::ByakuganMarker, u"163,0,-1", 159, 160, ByakuganPair,
       ByakuganTier, ByakuganTypeSeven},
      {&Caption::sage, &Item::IsHienNhanUpgradeInput, 353, &Caption::needHokageWeaponLevelForty,
       &Caption::myobokuGemSlotHints, ItemOption::HienNhanMarker, u"165,0,-1", 143, 144, SagePair, SageTier,
       SageTypeSeven},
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

HokageUpgradeWindow::HokageUpgradeWindow(MainScreen* screen, const HokageUpgradeKind& kind)
    : EquipBagTabWindow(screen, *kind.tabLabel), upgradeItems(2), gemItems(GemSlotCount), kind(&kind) {
  // The preview is the window's own; only the item and the gems are held.
  heldItems.Hold(upgradeItems[0]);
  heldItems.Hold(gemItems);
}

void HokageUpgradeWindow::Init() {
  EquipBagTabWindow::Init();
  if (!kind) return;
  const int32_t top = GetContentTop();
  slotGrids[0] = std::make_shared<GridView>(1, 124, top + 20, 30, 30, 30, 1, 1);
  slotGrids[1] = std::make_shared<GridView>(1, 14, top + 20, 64, 96, 32, 3, GemColumns);
  slotGrids[2] = std::make_shared<GridView>(1, 204, top + 20, 30, 30, 30, 1, 1);
  upgradeButton = AddButton(width - 70, height - 33, Caption::upgrade, this, UpgradeAction, -8);
  AddTabControl(upgradeButton, 0);
}

void HokageUpgradeWindow::RefreshBagItems() {
  if (!kind) {
    EquipBagTabWindow::RefreshBagItems();
    return;
  }
  const auto accepts = kind->accepts;
  PackBagItems([accepts](const Item& item) { return (item.*accepts)(); });
}

int32_t HokageUpgradeWindow::GemCost(int32_t levelNeed) {
  return Within(levelNeed, 60, 69) ? 700 : levelNeed / 10 * 100;
}

int32_t HokageUpgradeWindow::SilverCost(int32_t levelNeed) {
  if (Within(levelNeed, 50, 59)) return 30000000;
  if (Within(levelNeed, 60, 69)) return 40000000;
  return 25000000;
}

std::shared_ptr<Item> HokageUpgradeWindow::BuildPreview(const HokageUpgradeKind& kind, const Item& item) {
  auto preview = item.Copy();
  if (!preview) return nullptr;
  const int32_t level = preview->level;
  preview->SetLevel(0);
  preview->isLock = true;
  const int32_t levelNeed = LevelNeed(item);
  std::vector<ItemOption> list;
  bool pairDone = false;
  bool tierDone = false;
  for (const auto& option : preview->GetOptions()) {
    if (option.GetId() == ItemOption::HokageMarker) continue;
    const int32_t optionType = option.GetItemOptionTemplate()->type;
    if (!pairDone && optionType == 2) {
      for (const auto& entry : kind.elementPair(item)) list.emplace_back(entry);
      pairDone = true;
    }
    list.push_back(option);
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
  list.emplace_back(kind.marker);
  preview->strOptions = Item::JoinOptionList(list);
  preview->SetLevel(level);
  return preview;
}

void HokageUpgradeWindow::Update() {
  try {
    BagTabWindow::Update();
    if (kind) {
      if (GetSelectedTab() != 0) {
        RefreshBagItems();
      } else {
        if (!isUpgradeDone) {
          const auto& item = upgradeItems[0];
          upgradeItems[1] = item ? BuildPreview(*kind, *item) : nullptr;
        }
        for (const auto& grid : slotGrids) grid->UpdateScroll();
      }
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "HokageUpgradeWindow.Update");
  }
}

std::u16string HokageUpgradeWindow::GemName() const {
  if (!kind) return {};
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  const auto id = static_cast<size_t>(kind->gemTemplateId);
  return id < templates.size() && templates[id] ? templates[id]->name : std::u16string();
}

void HokageUpgradeWindow::SendUpgrade() {
  try {
    const auto& item = upgradeItems[0];
    const bool anyGem =
        std::any_of(gemItems.begin(), gemItems.end(), [](const auto& gem) { return gem != nullptr; });
    if (!item || !anyGem) {
      if (screen) screen->ShowMessage(Caption::placeHokageEquipmentAnd + GemName(), Red);
      return;
    }
    GameService::UpgradeHokageGear(item->containerType, item->index, gemItems);
  } catch (const std::exception& error) {
    Utils::Println(error, "HokageUpgradeWindow.SendUpgrade");
  }
}

void HokageUpgradeWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (!kind || GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    const auto gemName = GemName();
    GameFont::DrawString(font, g, Caption::placeHokageEquipmentAnd + gemName, 14, top + 9, 0, Hint);
    GameFont::DrawString(font, g, *kind->requirementLine, 89, top + 65, 0, Hint);
    if (const auto& item = upgradeItems[0]) {
      const int32_t levelNeed = LevelNeed(*item);
      GameFont::DrawString(
          font, g,
          Utils::ReplaceAll(Caption::needAmountFormat, Utils::NumberFormat(GemCost(levelNeed))) + gemName, 89,
          top + 80, 0, Hint);
      GameFont::DrawString(
          font, g,
          Utils::ReplaceAll(Caption::needLockedSilverFormat, Utils::NumberFormat(SilverCost(levelNeed))), 89,
          top + 95, 0, Hint);
    }
    const auto& itemSlot = *slotGrids[0];
    SizedEntity::PaintItemSlot(g, itemSlot.cx, itemSlot.cy, upgradeItems[0], itemSlot.selectedIndex >= 0,
                               Caption::equipment);
    const auto& preview = *slotGrids[2];
    SizedEntity::PaintItemSlot(g, preview.cx, preview.cy, upgradeItems[1], preview.selectedIndex >= 0,
                               Caption::preview);
    const int32_t tick = DataCenter::GetInstance().gameTick;
    IconManager::DrawClientIcon(g, ArrowIconId, 0, 170 - (tick % 9) / 3, top + 25, 20);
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
      const auto column = static_cast<size_t>(cell % GemColumns);
      SizedEntity::PaintItemSlot(g, (cell % GemColumns) * gems.cellSize, (cell / GemColumns) * gems.cellSize,
                                 gemItems[i], gems.selectedIndex == cell,
                                 column < hints.size() ? hints[column] : std::u16string());
    }
    g.ResetClip();
    g.Translate(-g.translateX, -g.translateY);
    g.Translate(cx, cy);
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "HokageUpgradeWindow.Paint");
  }
}

void HokageUpgradeWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (!kind || GetSelectedTab() != 0) return;
  for (size_t i = 0; i < slotGrids.size(); ++i)
    regions.push_back(slotGrids[i]->CreateRegion(FirstSlotAction + static_cast<int32_t>(i), this));
}

void HokageUpgradeWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  if (!kind || GetSelectedTab() != 0) return;
  const int32_t id = region.actionId;
  if (id == UpgradeAction) {
    SendUpgrade();
    return;
  }
  const int32_t slot = id - FirstSlotAction;
  if (slot < 0 || slot >= static_cast<int32_t>(slotGrids.size())) return;
  auto& grid = *slotGrids[static_cast<size_t>(slot)];
  selectedSlotType = slot + 1;
  const int32_t cell = slot == 1 ? grid.selectedIndex : 0;
  SelectOneCell(slotGrids, grid, cell);
  std::shared_ptr<Item> item;
  if (slot == 1) {
    if (cell >= 0 && static_cast<size_t>(cell) < gemItems.size()) item = gemItems[static_cast<size_t>(cell)];
  } else {
    item = upgradeItems[slot == 0 ? 0 : 1];
  }
  if (auto info = SizedEntity::ShowItemInfoForRegion(region, this, item)) SetPopup(info);
}

void HokageUpgradeWindow::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  if (tabIndex != 0) isUpgradeDone = false;
}

void HokageUpgradeWindow::OnClose() {
  EquipBagTabWindow::OnClose();
}

void HokageUpgradeWindow::OnUpgradeDone(const std::shared_ptr<Item>& item) {
  if (const auto& preview = slotGrids[2])
    StartResultEffect(preview->cx + preview->cellSize / 2, preview->cy + preview->cellSize / 2);
  blinkTimer = SuccessBlinkTicks;
  isUpgradeDone = true;
  // The server spent the gems and stored the upgraded item.
  heldItems.Forget();
  upgradeItems[1] = item;
}

}  // namespace Nuvero::Game
