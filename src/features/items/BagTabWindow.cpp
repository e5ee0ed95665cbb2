/*
 * Runs a window whose last tab shows the bag, the extension cells and four money views, and a
 * smaller window for the extension cells alone. Both read the player's arrays live through Bag and
 * Extension, while bagItems is the tab window's own list: a copy of the whole bag or a packed
 * selection. Update brings list and grids in line with those arrays. Clicks come back by action
 * id: CreateTouchRegions gives the ids out, OnClick turns them into popups, menus or requests, and
 * OnAction handles the menu choices.
 */
#include "features/items/BagTabWindow.h"

#include <algorithm>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "features/items/ChestMoneyWindows.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"
#include "ui/TooltipPopup.h"
#include "ui/WindowDragHandle.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The detail popup beside the selected cell of the window's own grid, whatever view the touch
// region carries.
std::shared_ptr<Popup> ShowItemInfoForGridCell(const TouchRegion& region,
                                               const std::shared_ptr<GridView>& grid, UiContainer* parent,
                                               const std::shared_ptr<Item>& item) {
  // The region is const and belongs to the caller, so the grid is put into a copy.
  TouchRegion cellRegion = region;
  cellRegion.scrollView = grid;
  return SizedEntity::ShowItemInfoForRegion(cellRegion, parent, item);
}

}  // namespace
namespace {

// Rounds up for a value of 0 or more and a positive divisor: 10 cells in rows of 3 give (10 + 2) /
// 3 = 4 rows, and 0 cells give 0 rows.
constexpr int32_t CeilDiv(int32_t value, int32_t by) {
  return (value + by - 1) / by;
}

// Returns the player's own array by reference, so a caller sees later changes unless it copies.
// Without a player the shared empty list stands in, so callers need no null test.
const std::vector<std::shared_ptr<Item>>& Bag() {
  static const std::vector<std::shared_ptr<Item>> none;
  auto player = Character::GetInstance();
  return player ? player->arrItemBag : none;
}

const std::vector<std::shared_ptr<Item>>& Extension() {
  static const std::vector<std::shared_ptr<Item>> none;
  auto player = Character::GetInstance();
  return player ? player->arrItemExtend : none;
}

// A cell beyond the array counts as empty.
std::shared_ptr<Item> At(const std::vector<std::shared_ptr<Item>>& items, int32_t cell) {
  if (cell < 0 || static_cast<size_t>(cell) >= items.size()) return nullptr;
  return items[static_cast<size_t>(cell)];
}

// The money views' y positions from the content top and x positions.
constexpr int32_t MoneyViewX[4] = {103, 103, 199, 199};
// Entry i of both arrays belongs to money view i, whose number is also its MoneyViewIndex in the
// click handling: 0 and 1 fill the left column from the top, 2 and 3 the right.
constexpr int32_t MoneyViewY[4] = {99, 123, 99, 123};

}  // namespace

BagTabWindow::BagTabWindow(MainScreen* owner, std::vector<std::u16string> extraTabs)
    : TabbedWindow(owner), extraTabLabels(std::move(extraTabs)) {}

void BagTabWindow::Init() {
  bagItems = Bag();
  hasFooterBar = false;
  SetWindowSize(WindowWidth, WindowHeight);

  std::vector<std::u16string> labels = extraTabLabels;
  // The bag's label goes last, after the extra tabs, so GetLastTabIndex names the bag tab when the
  // two buttons are attached to it below.
  labels.push_back(Caption::bag);
  const auto tabCount = static_cast<int32_t>(labels.size());
  auto tabList = std::make_shared<OptionList>(TabListId, std::move(labels));
  // Up to three tabs keep a fixed width of 80. From four on they share width - 36, so four tabs
  // with their three gaps of 4 take at most width - 24.
  const int32_t tabWidth = tabCount <= 3 ? 80 : (width - 36) / tabCount;
  const int32_t spacing = tabCount <= 3 ? 5 : 4;
  SetupTabs(tabList, 170, tabWidth, 4);
  tabSpacing = spacing;

  sortButton = AddButton(width - 70, height - 33, Caption::sort, this, SortAction, -8);
  securityButton = AddButton(width - 132, height - 33, Caption::security, this, SecurityAction, -8);
  AddTabControl(sortButton, GetLastTabIndex());
  AddTabControl(securityButton, GetLastTabIndex());

  RefreshBagItems();
  CreateBagGrids();

  const int32_t top = GetContentTop();
  for (size_t i = 0; i < currencyViews.size(); ++i) {
    currencyViews[i] = std::make_shared<ScrollView>(0, MoneyViewX[i], top + MoneyViewY[i], 92, 20, 92, 1);
  }

  SelectTab(tabs->selectedIndex);
  CheckBag();
}

// Counts the filled cells and reports the number to the server. If anything throws on the way, the
// method returns quietly and no count is sent.
void BagTabWindow::CheckBag() {
  int32_t count = 0;
  try {
    const auto& bag = Bag();
    for (size_t i = 0; i < bag.size(); ++i) {
      const auto& item = bag[i];
      if (!item) continue;
      ++count;
      // An item's index should name a cell of the array: in a bag of 30 cells an index of 30 or
      // more asks the server for a sort.
      if (item->index >= static_cast<int32_t>(bag.size())) GameScreen::SendSortItems(0);
    }
  } catch (const std::exception&) {
    return;
  }
  GameService::SyncBagItemCount(count);
}

// Setting showsWholeBag lets Update copy the bag again at each call.
void BagTabWindow::RefreshBagItems() {
  bagItems = Bag();
  showsWholeBag = true;
}

// Moves the eligible items to the front in bag order and leaves the rest null: a bag of A, empty,
// B, C with A and C eligible gives A, C, empty, empty. The list keeps the bag's size, and a
// position in it no longer equals the item's own index. While showsWholeBag is set, the next
// Update replaces the packed list with the whole bag.
void BagTabWindow::PackBagItems(const std::function<bool(const Item&)>& eligible) {
  const auto& bag = Bag();
  bagItems.assign(bag.size(), nullptr);
  size_t next = 0;
  for (const auto& item : bag) {
    if (item && eligible(*item)) bagItems[next++] = item;
  }
}

void BagTabWindow::CreateBagGrids() {
  const int32_t top = GetContentTop();
  // Both row counts are kept because Update compares them with the current array sizes to find out
  // when the grids must be made again. New grids replace the old ones, so a selection held by an
  // old grid is gone.
  bagGridRows = CeilDiv(static_cast<int32_t>(Bag().size()), BagColumns);
  extensionGridRows = CeilDiv(static_cast<int32_t>(Extension().size()), ExtensionColumns);
  bagGrids[0] = std::make_shared<GridView>(1, 7, top + 3, 288, 96, CellSize, bagGridRows, BagColumns);
  bagGrids[1] =
      std::make_shared<GridView>(0, 7, top + 115, 96, 64, CellSize, ExtensionColumns, ExtensionColumns);
}

// Clears both grids before setting one, so at most one of them has a selected cell. The order
// matters, since the given grid is usually one of the two and would lose the new index otherwise.
void BagTabWindow::SelectBagGridCell(ScrollView& grid, int32_t index) {
  for (const auto& view : bagGrids) {
    if (view) view->selectedIndex = -1;
  }
  grid.selectedIndex = index;
}

void BagTabWindow::SelectBagCell(int32_t index) {
  if (bagGrids[0]) SelectBagGridCell(*bagGrids[0], index);
}

int32_t BagTabWindow::CountUsedBagSlots() {
  return CountUsedSlots(Bag());
}

int32_t BagTabWindow::CountUsedSlots(const std::vector<std::shared_ptr<Item>>& items) {
  return static_cast<int32_t>(
      std::count_if(items.begin(), items.end(), [](const auto& item) { return item != nullptr; }));
}

std::u16string BagTabWindow::UsedSlotsText() {
  return UsedSlotsText(Bag());
}

// The second number is the size of the list, empty cells included: 3 items in 30 cells end the
// text with 3/30.
std::u16string BagTabWindow::UsedSlotsText(const std::vector<std::shared_ptr<Item>>& items) {
  return Caption::slotsUsedLabel + u" " + DecimalParser::ToText(CountUsedSlots(items)) + u"/" +
         DecimalParser::ToText(static_cast<int64_t>(items.size()));
}

// The kind of money picks the table and the lock picks the entry: LockedGold reads goldTypes[1],
// Gold reads goldTypes[0]. A table too short for the entry gives an empty name.
std::u16string BagTabWindow::MoneyViewName(MoneyViewIndex view) {
  const bool locked = view == MoneyViewIndex::LockedSilver || view == MoneyViewIndex::LockedGold;
  const bool gold = view == MoneyViewIndex::Gold || view == MoneyViewIndex::LockedGold;
  const auto& names = gold ? Caption::goldTypes : Caption::silverTypes;
  const size_t index = locked ? 1 : 0;
  return index < names.size() ? names[index] : u"";
}

// Writes the item into the cell its own index names, replacing what that cell holds. The caller's
// pointer is emptied in either case, also when there is no player or the index lies outside the
// bag.
void BagTabWindow::PutBackInBag(std::shared_ptr<Item>& item) {
  if (!item) return;
  auto player = Character::GetInstance();
  const int32_t index = item->index;
  if (player && index >= 0 && static_cast<size_t>(index) < player->arrItemBag.size()) {
    player->arrItemBag[static_cast<size_t>(index)] = item;
  }
  item.reset();
}

// Takes the previous popup off the window's controls, unless it is the same one again. The new
// popup is only remembered here and not added to the controls; passing null just removes the old
// one.
void BagTabWindow::SetPopup(std::shared_ptr<Popup> newPopup) {
  if (popup && popup != newPopup) RemoveControl(popup.get());
  popup = std::move(newPopup);
}

void BagTabWindow::Update() {
  TabbedWindow::Update();
  // A grid's row count is fixed when it is made, so a change in the size of either array calls for
  // new grids. The refresh also ends a packed selection, because it sets showsWholeBag.
  if (static_cast<int32_t>(Bag().size()) != bagGridRows * BagColumns ||
      static_cast<int32_t>(Extension().size()) != extensionGridRows * ExtensionColumns) {
    RefreshBagItems();
    CreateBagGrids();
  } else if (showsWholeBag) {
    // What the server put into a cell shows at once.
    bagItems = Bag();
  }
  if (!IsBagTabSelected()) return;
  for (const auto& grid : bagGrids) {
    if (grid) grid->UpdateScroll();
  }
}

void BagTabWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The list may already hold regions of others, so the position of the base's first region is
  // remembered. With the bag as the sole tab that one region is removed again, and only if the
  // base added any.
  const size_t first = regions.size();
  TabbedWindow::CreateTouchRegions(regions);
  if (GetLastTabIndex() == 0 && regions.size() > first)
    regions.erase(regions.begin() + static_cast<long>(first));
  if (!IsBagTabSelected()) return;
  if (bagGrids[0]) regions.push_back(bagGrids[0]->CreateRegion(BagGridAction, this));
  if (bagGrids[1]) regions.push_back(bagGrids[1]->CreateRegion(ExtensionGridAction, this));
  for (size_t i = 0; i < currencyViews.size(); ++i) {
    if (currencyViews[i]) {
      // The view's number is added to the action id, and OnClick subtracts it again to find the
      // view.
      regions.push_back(currencyViews[i]->CreateRegion(FirstMoneyViewAction + static_cast<int32_t>(i), this));
    }
  }
}

void BagTabWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  // The base goes first because it may change the tab; the test below then looks at the tab
  // selected after the click.
  TabbedWindow::OnClick(region, x, y);
  if (!IsBagTabSelected()) return;
  const int32_t id = region.actionId;
  if (id == SortAction) {
    GameScreen::SendSortItems(0);
  } else if (id == SecurityAction) {
    GameScreen::OpenFunc(SecurityFuncId);
  } else if (id == BagGridAction || id == ExtensionGridAction) {
    const bool bag = id == BagGridAction;
    auto& grid = *bagGrids[bag ? 0 : 1];
    selectedGrid = bag ? 0 : 1;
    // The index has to be read before SelectBagGridCell, which resets both grids. Passing it back
    // in keeps this grid's selection and clears the other's, even when the index is -1.
    const int32_t cell = grid.selectedIndex;
    SelectBagGridCell(grid, cell);
    if (cell < 0) return;
    // Bag cells are looked up in bagItems, which may be packed, so that the popup belongs to the
    // item at that place of the list. Extension cells are looked up in the live array.
    auto item = At(bag ? bagItems : Extension(), cell);
    if (item) OpenItemPopup(region, bagGrids[bag ? 0 : 1], item);
  } else if (id >= FirstMoneyViewAction && id < FirstMoneyViewAction + 4) {
    OnMoneyViewClick(static_cast<MoneyViewIndex>(id - FirstMoneyViewAction));
  }
}

// When no popup comes back, the one already open stays.
void BagTabWindow::OpenItemPopup(const TouchRegion& region, const std::shared_ptr<GridView>& grid,
                                 const std::shared_ptr<Item>& item) {
  // The opener adds the popup to the window's controls; the window keeps it as its one popup.
  if (auto info = ShowItemInfoForGridCell(region, grid, this, item)) SetPopup(info);
}

// A click on a money view first clears the selection in both item grids. Then DepositsMoney
// decides: if true, a menu with one deposit entry opens, otherwise a tooltip with the name of the
// money.
void BagTabWindow::OnMoneyViewClick(MoneyViewIndex view) {
  auto& anchor = *currencyViews[static_cast<size_t>(ToInt(view))];
  for (const auto& grid : bagGrids) {
    if (grid) grid->selectedIndex = -1;
  }
  if (anchor.selectedIndex < 0) return;
  const std::u16string name = MoneyViewName(view);
  if (DepositsMoney()) {
    // The view's number travels in the menu's action id and comes back through OnAction, which
    // subtracts FirstMoneyMenuAction to get it.
    ShowCurrencyMenu(FirstMoneyMenuAction + ToInt(view), Caption::deposit + u" " + name, anchor);
    return;
  }
  auto tooltip = SizedEntity::ShowTooltip(name, this, anchor.cx + 30, anchor.cy, 30);
  tooltip->width = 60;
  SetPopup(tooltip);
}

void BagTabWindow::ShowCurrencyMenu(int32_t actionId, const std::u16string& label, ScrollView& anchor) {
  auto options =
      std::make_shared<OptionList>(0, std::vector<int32_t>{actionId}, std::vector<std::u16string>{label});
  auto menu = SizedEntity::ShowPopupMenu(this, anchor.cx + 30, anchor.cy, options);
  menu->SetNarrowLayout(70);
  SetPopup(menu);
}

// Exceptions are printed and go no further, so a failing menu choice does not reach the caller.
void BagTabWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  try {
    // This open-ended test comes first, so the money menu's ids must lie below
    // FirstItemUseOptionAction to reach their own branch.
    if (actionId >= FirstItemUseOptionAction) {
      // The menu hands over its option list: the item's bag index and the sub-choice.
      std::shared_ptr<OptionList> options;
      if (const auto* list = std::any_cast<std::shared_ptr<OptionList>>(&data)) options = *list;
      // The sender's menu is asked only when data held no option list; the pointer form of
      // any_cast gives null on another type instead of throwing.
      if (auto* menu = dynamic_cast<MenuPopup*>(sender); !options && menu != nullptr) options = menu->options;
      if (!options) return;
      // Written as a byte, 30000 + i - 48 is i.
      const auto option = static_cast<uint8_t>(actionId - 48);
      // 30000 - 48 is 29952, or 117 * 256, so the byte cast drops it entirely: 30002 arrives as
      // option 2, and ids up to 30255 stay distinct.
      GameService::SelectItemUseOption(options->actionId, option, options->subIndex);
    } else if (actionId >= FirstMoneyMenuAction && actionId < FirstMoneyMenuAction + 4) {
      const auto currency = CurrencyTypeOf(static_cast<MoneyViewIndex>(actionId - FirstMoneyMenuAction));
      // The window's own screen is preferred, with Screen() as the fallback. If both are null, the
      // deposit window is made but not opened.
      auto* owner = screen != nullptr ? screen : Screen();
      auto deposit = std::make_shared<ChestDepositWindow>(owner, ToInt(currency));
      if (owner != nullptr) owner->OpenWindow(deposit);
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

// ---- BagExpandWindow ----------------------------------------------------------------

void BagExpandWindow::Paint(Graphics& g) {
  PaintFrame(g, 0, 0, width, height, 80, 55, 56);
  GameFont::DrawString(GameFont::regular, g, Caption::usedToExpandBag, 10, 25, 0, -1);
  // Without a grid only the frame and the caption are painted. Returning here, before
  // BeginScrollView, keeps its pairing with EndScrollView intact.
  if (!expandItemGrid) return;
  const auto& extension = Extension();
  BeginScrollView(g, *expandItemGrid);
  // A last row that is only partly filled is still painted in full: at three columns, 4 cells give
  // rows 0 and 1, and At returns null for cells 4 and 5, which are passed on as empty slots.
  for (int32_t row = 0; row * BagTabWindow::ExtensionColumns < static_cast<int32_t>(extension.size());
       ++row) {
    for (int32_t x = 0; x < BagTabWindow::ExtensionColumns; ++x) {
      if (!expandItemGrid->IsItemVisible(x)) continue;
      const int32_t cell = x + row * BagTabWindow::ExtensionColumns;
      SizedEntity::PaintItemSlot(g, x * BagTabWindow::CellSize, row * BagTabWindow::CellSize,
                                 At(extension, cell), cell == expandItemGrid->selectedIndex,
                                 BagTabWindow::EmptyExtensionIconId);
    }
  }
  EndScrollView(g);
}

void BagExpandWindow::Update() {
  if (expandItemGrid) expandItemGrid->UpdateScroll();
}

void BagExpandWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (expandItemGrid) regions.push_back(expandItemGrid->CreateRegion(1001, this));
  // The base's regions go into a local list that is dropped. The caller receives the grid's
  // region, if there is a grid, and after it one region over the whole window that carries
  // dragHandle.
  std::vector<TouchRegion> own;
  FeatureWindow::CreateTouchRegions(own);
  regions.emplace_back(0, 0, 0, width, height, dragHandle, this);
}

void BagExpandWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == 1002) {
    Close();
  } else if (region.actionId == 1001 && expandItemGrid) {
    // The array is read at the time of the click, so a cell emptied since the last paint opens
    // nothing.
    auto item = At(Extension(), expandItemGrid->selectedIndex);
    if (!item) return;
    auto info = ShowItemInfoForGridCell(region, expandItemGrid, this, item);
    // The old popup is removed only once a new one exists, so a failed attempt leaves it open.
    if (!info) return;
    if (popup) RemoveControl(popup.get());
    popup = info;
  }
}

}  // namespace Nuvero::Game
