/*
 * Adds a page of worn equipment to the bag window and supplies crafting windows with shared slot,
 * popup and effect helpers. Init builds two sets of five grids from one layout table, and
 * painting, touch regions and presses use the same grid order, so a grid's position in the table
 * links its place on screen, its action number and its cells in the character's arrays. A press
 * goes through the base first, then the selected cell becomes a set index and its item opens in a
 * popup. Items placed in work slots are tracked by heldItems, so they can be returned on close.
 */
#include "features/crafting/EquipBagTabWindow.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/OptionList.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t SetRowHeight = 33;
constexpr int32_t FigureX = 190;
constexpr int32_t FigureY = 120;
constexpr int32_t NameY = 68;

}  // namespace

const std::array<EquipBagTabWindow::EquipGridLayout, EquipBagTabWindow::EquipGridCount>&
EquipBagTabWindow::EquipGridLayouts() {
  // Cells index setIndexes directly, so columns times rows must not exceed five; the -1 entries
  // only pad the shorter grids. The order of the rows matters too, because the row number is added
  // to FirstEquipGridAction.
  static const std::array<EquipGridLayout, EquipGridCount> layouts = {{
      {8, 0, 1, 5, {0, 2, 4, 6, 8}, &Caption::clothingSlotNames, 0},
      {168, 0, 1, 5, {1, 3, 5, 7, 9}, &Caption::weaponAccessorySlotNames, 0},
      {40, 128, 4, 1, {10, 11, 12, 13, -1}, &Caption::specialSlotNames, 0},
      {40, 96, 1, 1, {14, -1, -1, -1, -1}, &Caption::costumeTypeNames, 0},
      {136, 96, 1, 1, {15, -1, -1, -1, -1}, &Caption::costumeTypeNames, 1},
  }};
  return layouts;
}

// Cell 2 of grid 1 gives set index 5. Grid 3 has a single cell, so cell 1 there fails the size
// check and gives -1.
int32_t EquipBagTabWindow::EquipSetIndex(int32_t grid, int32_t cell) {
  if (grid < 0 || grid >= EquipGridCount) return -1;
  const auto& layout = EquipGridLayouts()[static_cast<size_t>(grid)];
  if (cell < 0 || cell >= layout.columns * layout.rows) return -1;
  return layout.setIndexes[static_cast<size_t>(cell)];
}

std::u16string EquipBagTabWindow::EquipEmptyLabel(int32_t grid, int32_t cell) {
  if (EquipSetIndex(grid, cell) < 0) return {};
  const auto& layout = EquipGridLayouts()[static_cast<size_t>(grid)];
  // firstLabel lets grids 3 and 4 share one caption list: cell 0 of grid 3 takes label 0 and cell
  // 0 of grid 4 takes label 1. A list that is too short yields an empty label.
  const auto label = static_cast<size_t>(layout.firstLabel + cell);
  return label < layout.labels->size() ? (*layout.labels)[label] : std::u16string();
}

EquipBagTabWindow::EquipBagTabWindow(MainScreen* screen, const std::u16string& title)
    : BagTabWindow(screen, {title, Caption::equipment}) {}

EquipBagTabWindow::~EquipBagTabWindow() = default;

void EquipBagTabWindow::Init() {
  BagTabWindow::Init();
  // The offsets in the layout table fit this size: five cells of 32 end at 160, level with the row
  // that starts at 128. Another size would need new offsets.
  equipSlotSize = 32;
  const int32_t top = GetContentTop();
  equipSetTabs = std::make_shared<VerticalTabBar>(
      std::make_shared<OptionList>(EquipSetAction, Caption::characterBackupTabs), width, 1, top - 3, 87,
      GetContentHeight() + 6, SetRowHeight, this);
  equipSetTabs->tabs->selectedIndex = 0;
  // The set selector must exist before the grids, as they are placed from its right edge.
  const int32_t right = equipSetTabs->GetRight();
  const int32_t gridTop = top + 11;
  const int32_t s = equipSlotSize;
  equipGrids.assign(Caption::characterInfoTabs.size(), {});
  // Only the first two entries get grids, one for each set SetArray knows; further entries keep
  // null pointers.
  for (size_t set = 0; set < 2 && set < equipGrids.size(); ++set) {
    for (size_t i = 0; i < EquipGridCount; ++i) {
      const auto& layout = EquipGridLayouts()[i];
      equipGrids[set][i] =
          std::make_shared<GridView>(Vertical, right + layout.dx, gridTop + layout.dy, s * layout.columns,
                                     s * layout.rows, s, layout.rows, layout.columns);
    }
  }
}

// The result points into the character's own vectors, so a change made through it changes the
// equipment itself. It is null without a character or for a set other than 0 and 1.
std::vector<std::shared_ptr<Item>>* EquipBagTabWindow::SetArray(int32_t set) const {
  auto player = Character::GetInstance();
  if (!player) return nullptr;
  if (set == 0) return &player->arrItemBody;
  if (set == 1) return &player->arrItemBody2;
  return nullptr;
}

int32_t EquipBagTabWindow::GetSelectedEquipSet() const {
  // Falls back to set 0 until Init has built the selector.
  return equipSetTabs && equipSetTabs->tabs ? equipSetTabs->tabs->selectedIndex : 0;
}

std::vector<std::shared_ptr<Item>>* EquipBagTabWindow::GetSelectedEquipItems() const {
  return SetArray(GetSelectedEquipSet());
}

// The span views equipGrids without owning it, so it must not be kept across another Init, which
// refills that vector.
std::span<const std::shared_ptr<GridView>> EquipBagTabWindow::GetEquipGrids(int32_t setIndex) const {
  if (setIndex < 0 || setIndex > 1 || static_cast<size_t>(setIndex) >= equipGrids.size()) return {};
  return equipGrids[static_cast<size_t>(setIndex)];
}

void EquipBagTabWindow::Paint(Graphics& g) {
  try {
    BagTabWindow::Paint(g);
    if (GetSelectedTab() != EquipmentTab || !equipSetTabs) return;
    equipSetTabs->Paint(g, EquipSetPanelImageId);
    // Cancels the offset now in effect and moves the origin to the window's corner, so the slots
    // and the figure do not depend on what the tab bar's painting left behind.
    g.Translate(-g.translateX, -g.translateY);
    g.Translate(cx, cy);
    if (auto* set = GetSelectedEquipItems()) PaintEquipSlots(g, *set);
  } catch (const std::exception& error) {
    Utils::Println(error, "EquipBagTabWindow.Paint");
  }
}

void EquipBagTabWindow::PaintEquipSlots(Graphics& g, const std::vector<std::shared_ptr<Item>>& equipItems) {
  try {
    const auto grids = GetEquipGrids(GetSelectedEquipSet());
    for (size_t i = 0; i < grids.size(); ++i) {
      const auto& grid = grids[i];
      if (!grid) continue;
      const auto& layout = EquipGridLayouts()[i];
      for (int32_t cell = 0; cell < layout.columns * layout.rows; ++cell) {
        const int32_t index = layout.setIndexes[static_cast<size_t>(cell)];
        // A set array shorter than the layout expects paints the remaining cells as empty and is
        // not read past its end.
        const auto item = index >= 0 && static_cast<size_t>(index) < equipItems.size()
                              ? equipItems[static_cast<size_t>(index)]
                              : nullptr;
        // Cells run row by row. Cell 3 lies 96 pixels down in a one-column grid, but 96 pixels to
        // the right in the four-column one.
        const int32_t x = grid->cx + equipSlotSize * (cell % layout.columns);
        const int32_t y = grid->cy + equipSlotSize * (cell / layout.columns);
        const auto grid32 = static_cast<int32_t>(i);
        SizedEntity::PaintItemSlot(g, x, y, item, grid->selectedIndex == cell, EquipEmptyLabel(grid32, cell));
      }
    }
    // Drawn after the slots, so the figure lies over them where they overlap.
    PaintEquipCharacter(g, equipItems);
  } catch (const std::exception& error) {
    Utils::Println(error, "EquipBagTabWindow.PaintEquipSlots");
  }
}

void EquipBagTabWindow::PaintEquipCharacter(Graphics& g,
                                            const std::vector<std::shared_ptr<Item>>& equipItems) {
  auto player = Character::GetInstance();
  if (!player) return;
  Character::LayerList layers;
  // The layers come from the items passed in, so selecting the second set shows the figure dressed
  // in it without changing what is worn.
  player->BuildPartLayers(layers, equipItems, false);
  player->PaintBody(g, FigureX, FigureY, layers, EquipPoseFrame(DataCenter::GetInstance().gameTick),
                    player->movePose, false);
  player->PaintName(g, FigureX, NameY, 0);
}

void EquipBagTabWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != EquipmentTab || !equipSetTabs) return;
  regions.push_back(equipSetTabs->CreateTouchRegion());
  // Both sets use the same positions and action numbers, so only the selected one may register
  // regions.
  const auto grids = GetEquipGrids(GetSelectedEquipSet());
  for (size_t i = 0; i < grids.size(); ++i) {
    if (grids[i])
      regions.push_back(grids[i]->CreateRegion(FirstEquipGridAction + static_cast<int32_t>(i), this));
  }
}

void EquipBagTabWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  try {
    // Every held item goes home before the server reorders the bag.
    if (IsBagTabSelected() && region.actionId == SortAction) OnClose();
    BagTabWindow::OnClick(region, x, y);
    if (GetSelectedTab() != EquipmentTab || !equipSetTabs) return;
    const int32_t id = region.actionId;
    if (id == EquipSetAction) {
      // The strip holds the row just pressed, while the selector's own tabs hold the chosen set; a
      // strip index of -1 leaves the set unchanged.
      const int32_t pressed = equipSetTabs->tabStrip ? equipSetTabs->tabStrip->selectedIndex : -1;
      if (pressed >= 0) equipSetTabs->SelectTab(pressed);
      return;
    }
    // Action 1012 gives grid 2, and its cell 1 then maps to set index 11. Actions outside the grid
    // range are left to subclasses.
    const int32_t gridIndex = id - FirstEquipGridAction;
    const auto grids = GetEquipGrids(GetSelectedEquipSet());
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= grids.size() ||
        !grids[static_cast<size_t>(gridIndex)])
      return;
    auto& grid = *grids[static_cast<size_t>(gridIndex)];
    const int32_t cell = grid.selectedIndex;
    SelectEquipSlot(grid, cell);
    const int32_t index = EquipSetIndex(gridIndex, cell);
    auto* set = GetSelectedEquipItems();
    if (index < 0 || !set) return;
    const auto item = static_cast<size_t>(index) < set->size() ? (*set)[static_cast<size_t>(index)] : nullptr;
    // An empty cell opens nothing and clears the last popup.
    SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, item));
  } catch (const std::exception& error) {
    Utils::Println(error, "EquipBagTabWindow.OnClick");
  }
}

// Clears both sets, not just the visible one, so no old highlight reappears when the player
// switches sets.
void EquipBagTabWindow::SelectEquipSlot(GridView& grid, int32_t index) {
  for (const auto& set : equipGrids) {
    for (const auto& each : set) {
      if (each) each->selectedIndex = -1;
    }
  }
  grid.selectedIndex = index;
}

void EquipBagTabWindow::SelectOneCell(std::span<const std::shared_ptr<GridView>> grids, GridView& grid,
                                      int32_t index) {
  for (const auto& each : grids) {
    if (each) each->selectedIndex = -1;
  }
  // Set after the clearing loop, because `grid` may itself be one of `grids`.
  grid.selectedIndex = index;
}

void EquipBagTabWindow::OnClose() {
  BagTabWindow::OnClose();
  heldItems.GiveBackAll();
}

int32_t EquipBagTabWindow::GetSelectedGrid() const {
  return GetSelectedTab() == EquipmentTab ? 0 : BagTabWindow::GetSelectedGrid();
}

// Writes to the items as well as choosing the array, so call it before reading the item's
// containerType. On the work page containerType is left as it was and the bag is returned. A
// character must exist.
std::vector<std::shared_ptr<Item>>& EquipBagTabWindow::GetActiveItemArray(Item& item) {
  auto& player = *Character::GetInstance();
  if (GetSelectedTab() == EquipmentTab) {
    const bool backup = GetSelectedEquipSet() != 0;
    auto& set = backup ? player.arrItemBody2 : player.arrItemBody;
    item.containerType = backup ? BackupSetContainer : WornSetContainer;
    // Worn cells are indexed by the item's type.
    for (const auto& worn : set) {
      if (!worn) continue;
      if (auto templ = worn->GetItemTemplate()) worn->index = templ->type;
    }
    return set;
  }
  if (IsBagTabSelected()) item.containerType = 0;
  return player.arrItemBag;
}

// `item` must not be null. Places are compared, not pointers: if the slot holds bag cell 5 and the
// result names bag cell 5, the new object simply replaces the old one, while a result for cell 6
// sends the old item home first.
void EquipBagTabWindow::HoldAgain(std::shared_ptr<Item>& slot, const std::shared_ptr<Item>& item) {
  if (slot && (slot->containerType != item->containerType || slot->index != item->index))
    HeldItems::GiveBack(slot);
  slot = item;
  auto* cells = Character::GetInstance()->GetItemArray(item->containerType);
  if (!cells) return;
  const auto index = static_cast<size_t>(item->index);
  // The cell is emptied only if it holds this very object, so another item there is left alone. A
  // negative index becomes a huge size_t and fails the bounds check.
  if (index < cells->size() && (*cells)[index] == item) (*cells)[index] = nullptr;
}

void EquipBagTabWindow::StartResultEffect(int32_t x, int32_t y) {
  resultEffect = std::make_shared<CompositeEffect>(ResultEffectId, x, y, 1);
}

void EquipBagTabWindow::UpdateResultEffect() {
  // Counts down before the early return, so the lines stop blinking on time even when no effect is
  // running.
  if (blinkTimer > 0) --blinkTimer;
  if (!resultEffect) return;
  resultEffect->Update();
  if (resultEffect->IsFinished()) resultEffect.reset();
}

void EquipBagTabWindow::PaintResultEffect(Graphics& g) {
  if (resultEffect) resultEffect->PaintEntity(g);
}

void EquipBagTabWindow::PaintArrow(Graphics& g, int32_t restX, int32_t y) {
  IconManager::DrawClientIcon(g, ArrowIconId, 0, ArrowX(restX, DataCenter::GetInstance().gameTick), y, 20);
}

void EquipBagTabWindow::AddSlotGridRegions(std::span<const std::shared_ptr<GridView>> grids,
                                           int32_t firstAction, std::vector<TouchRegion>& regions) {
  for (size_t i = 0; i < grids.size(); ++i) {
    // A null grid is skipped but keeps its number, so the action of each later grid still equals
    // firstAction plus its index.
    if (grids[i]) regions.push_back(grids[i]->CreateRegion(firstAction + static_cast<int32_t>(i), this));
  }
}

std::optional<EquipBagTabWindow::PressedSlot> EquipBagTabWindow::PressedSlotCell(
    std::span<const std::shared_ptr<GridView>> grids, int32_t firstAction, int32_t actionId, int32_t cells) {
  const int32_t slot = actionId - firstAction;
  if (slot < 0 || static_cast<size_t>(slot) >= grids.size() || !grids[static_cast<size_t>(slot)])
    return std::nullopt;
  const auto& grid = *grids[static_cast<size_t>(slot)];
  // A grid with one cell answers 0 whatever its selected index is; larger grids need a selected
  // index within `cells`.
  if (grid.columns * grid.itemCount <= 1) return PressedSlot{slot, 0};
  if (grid.selectedIndex < 0 || grid.selectedIndex >= cells) return std::nullopt;
  return PressedSlot{slot, grid.selectedIndex};
}

// The popup starts at the cell's right edge: cell 4 in three columns of 32 gives cx + 64 and cy +
// 32. Zero columns are refused before the division, and true means the cell had an item, even if
// no popup was created.
bool EquipBagTabWindow::ShowCellPopup(const GridView& grid, int32_t cell, int32_t cellSize, int32_t columns,
                                      const std::shared_ptr<Item>& item) {
  if (!item || columns <= 0) return false;
  const int32_t x = grid.cx + (cell % columns + 1) * cellSize;
  const int32_t y = grid.cy + (cell / columns) * cellSize;
  if (auto info = SizedEntity::ShowItemInfo(this, x, y, 0, item)) SetPopup(info);
  return true;
}

}  // namespace Nuvero::Game
