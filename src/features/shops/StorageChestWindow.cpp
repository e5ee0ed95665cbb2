/*
 * Drives the chest tab: its slot grid, stored-money bars and the sort and add-slots buttons. The
 * items are read from the character on each use, and Update rebuilds the grid when their number
 * changes. Touches arrive in OnClick and are told apart by action id, with the add-slots
 * confirmation using an id handled there too. A touched money bar opens a menu whose choice is
 * handled in OnAction, which opens the withdraw window.
 */
#include "features/shops/StorageChestWindow.h"

#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/CurrencyCodes.h"
#include "data/Item.h"
#include "features/items/ChestMoneyWindows.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Per stored-money bar, in the order of MoneyViewIndex (silver, gold, locked silver, locked gold):
// its x and its y below the content top.
struct StoredView {
  int32_t x;
  int32_t y;
};
// Two columns of two bars. The index here is also the offset added to FirstStoredViewAction and
// FirstWithdrawAction, so reordering the entries would make a touch act on another currency.
constexpr StoredView StoredViews[StorageChestWindow::StoredCurrencyViewCount] = {
    {7, 131}, {7, 155}, {103, 131}, {103, 155}};
constexpr int32_t StoredViewWidth = 93;
constexpr int32_t StoredViewHeight = 21;
// The grid starts 3 below the content top, so it ends at 131, exactly where the upper money bars
// begin.
constexpr int32_t GridHeight = 128;
constexpr int32_t ButtonStyle = -8;
constexpr int32_t ButtonWidth = 45;

// Returns the character's own list by reference, or a lasting empty one without a character, so
// callers need no null check.
const std::vector<std::shared_ptr<Item>>& Box() {
  static const std::vector<std::shared_ptr<Item>> none;
  auto player = Character::GetInstance();
  return player ? player->arrItemBox : none;
}

}  // namespace

StorageChestWindow::StorageChestWindow(MainScreen* screen)
    : BagTabWindow(screen, std::vector<std::u16string>{Caption::storageChest}) {}

void StorageChestWindow::Init() {
  BagTabWindow::Init();
  sortStorageButton = AddButton(width - 52, height - 30, Caption::sort, this, SortChestAction, ButtonStyle);
  sortStorageButton->SetSize(ButtonWidth, sortStorageButton->height);
  addSlotsButton = AddButton(width - 100, height - 30, Caption::addSlot, this, AddSlotsAction, ButtonStyle);
  addSlotsButton->SetSize(ButtonWidth, addSlotsButton->height);
  AddTabControl(sortStorageButton, 0);
  AddTabControl(addSlotsButton, 0);
  const int32_t top = GetContentTop();
  for (size_t i = 0; i < storedCurrencyViews.size(); ++i) {
    storedCurrencyViews[i] = std::make_shared<ScrollView>(
        0, StoredViews[i].x, top + StoredViews[i].y, StoredViewWidth, StoredViewHeight, StoredViewWidth, 1);
  }
  // Builds the grid here in any case, as storageGrid is still null and gridSlots starts at -1.
  RebuildGridIfResized();
  SelectTab(GetSelectedTab());
}

void StorageChestWindow::RebuildGridIfResized() {
  const auto slots = static_cast<int32_t>(Box().size());
  // An unchanged size keeps the present grid, and with it the scroll position and selection.
  // Rebuilding on each update would lose both.
  if (storageGrid && slots == gridSlots) return;
  gridSlots = slots;
  // Rounds the row count up so a part-filled last row is shown: with nine columns, 30 slots give
  // (30 + 8) / 9 = 4 rows and 27 give 3.
  storageGrid = std::make_shared<GridView>(1, 7, GetContentTop() + 3, BagColumns * CellSize, GridHeight,
                                           CellSize, (slots + BagColumns - 1) / BagColumns, BagColumns);
}

void StorageChestWindow::Update() {
  BagTabWindow::Update();
  // Checked on both tabs, so a chest that grows while the bag is shown has the right grid when the
  // player returns.
  RebuildGridIfResized();
  if (GetCurrentTab() == 0 && storageGrid) storageGrid->UpdateScroll();
}

void StorageChestWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (GetCurrentTab() != 0) return;
  if (storageGrid) regions.push_back(storageGrid->CreateRegion(ChestGridAction, this));
  if (!hasStoredCurrency) return;
  for (size_t i = 0; i < storedCurrencyViews.size(); ++i) {
    if (storedCurrencyViews[i])
      regions.push_back(
          storedCurrencyViews[i]->CreateRegion(FirstStoredViewAction + static_cast<int32_t>(i), this));
  }
}

void StorageChestWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  BagTabWindow::OnClick(region, x, y);
  // The ids below belong to the chest tab, so clicks made on the bag tab end here after the base
  // class has had them.
  if (GetCurrentTab() != 0 || IsBagTabSelected()) return;
  const int32_t id = region.actionId;
  if (id == SortChestAction) {
    GameScreen::SendSortItems(ChestContainer);
  } else if (id == ChestGridAction) {
    OnChestCellClick(region);
  } else if (id == AddSlotsAction) {
    auto* owner = screen != nullptr ? screen : Screen();
    // Nothing is sent yet. The dialog gets ConfirmAddSlotsAction and this window, and the branch
    // for that id makes the request.
    if (owner != nullptr)
      owner->ShowConfirmDialog(Caption::confirmExpandNineSlots, ConfirmAddSlotsAction, this);
  } else if (id == ConfirmAddSlotsAction) {
    try {
      GameService::ExpandChest();
    } catch (const std::exception&) {
      // The next opening brings the chest's size; a failed send changes nothing.
    }
  } else if (id >= FirstStoredViewAction && id < FirstStoredViewAction + StoredCurrencyViewCount &&
             hasStoredCurrency) {
    OnStoredViewClick(id - FirstStoredViewAction);
  }
}

void StorageChestWindow::OnChestCellClick(const TouchRegion& region) {
  if (!storageGrid) return;
  const int32_t cell = storageGrid->selectedIndex;
  const auto& box = Box();
  // The last row of a chest whose size is not a multiple of nine has cells past the chest.
  if (cell < 0 || static_cast<size_t>(cell) >= box.size()) {
    // Drops the selection so that a blank cell is not left marked. With 30 slots in rows of nine,
    // these are cells 30 to 35.
    storageGrid->selectedIndex = -1;
    return;
  }
  const auto& item = box[static_cast<size_t>(cell)];
  if (!item) return;
  // The region is const, so a copy is tied to the chest grid before the item popup is placed from
  // it.
  TouchRegion cellRegion = region;
  cellRegion.scrollView = storageGrid;
  if (auto info = SizedEntity::ShowItemInfoForRegion(cellRegion, this, item)) SetPopup(info);
}

void StorageChestWindow::SelectStorageCell(ScrollView& grid, int32_t index) {
  // Clearing comes first so that the new index survives when `grid` is the chest grid itself.
  if (storageGrid) storageGrid->selectedIndex = -1;
  grid.selectedIndex = index;
}

std::u16string StorageChestWindow::WithdrawLabel(int32_t index) {
  if (index < 0 || index >= StoredCurrencyViewCount) return u"";
  return Caption::withdraw + u" " + MoneyViewName(static_cast<MoneyViewIndex>(index));
}

void StorageChestWindow::OnStoredViewClick(int32_t index) {
  // Needs a valid index and an existing bar. OnClick checks the range, and CreateTouchRegions adds
  // regions just for bars that exist.
  auto& view = *storedCurrencyViews[static_cast<size_t>(index)];
  // Hands the bar its own index back; the effect is to clear the chest grid's selection.
  SelectStorageCell(view, view.selectedIndex);
  if (view.selectedIndex < 0) return;
  ShowCurrencyMenu(FirstWithdrawAction + index, WithdrawLabel(index), view);
}

void StorageChestWindow::ShowCurrencyMenu(int32_t actionId, const std::u16string& label, ScrollView& anchor) {
  BagTabWindow::ShowCurrencyMenu(actionId, label, anchor);
}

void StorageChestWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  BagTabWindow::OnAction(actionId, std::move(data), sender);
  // Ids 11000 to 11003 stand for the four bars, so 11002 is bar 2, the locked silver.
  if (actionId < FirstWithdrawAction || actionId >= FirstWithdrawAction + StoredCurrencyViewCount) return;
  try {
    const auto currency = CurrencyTypeOf(static_cast<MoneyViewIndex>(actionId - FirstWithdrawAction));
    auto* owner = screen != nullptr ? screen : Screen();
    if (owner == nullptr) return;
    // The amounts go in as gold, locked gold, silver, locked silver, which is not the bars' order.
    // All four are int64_t, so the compiler would not notice a swap.
    owner->OpenWindow(std::make_shared<ChestWithdrawWindow>(
        owner, ToInt(currency), storedGold, storedLockedGold, storedSilver, storedLockedSilver));
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

std::shared_ptr<ScrollView> StorageChestWindow::GetStoredCurrencyView(int32_t index) const {
  if (index < 0 || index >= StoredCurrencyViewCount) return nullptr;
  return storedCurrencyViews[static_cast<size_t>(index)];
}

}  // namespace Nuvero::Game
