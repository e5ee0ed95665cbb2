/*
 * Holds the market window's rules for what may be sold and which list is on show, together with
 * the layout of the storage chest's grid and money boxes. The market side derives its state from
 * the selected market tab and passes its selling rule to the bag packing as a filter. The chest
 * side sizes its grid from the character's chest when Init runs.
 */
#include "features/shops/ShopWindows.h"

#include <algorithm>

#include "data/Caption.h"
#include "data/Item.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/StorageChestWindow.h"
#include "game/GameScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

// ---- MarketWindow ------------------------------------------------------------------

bool MarketWindow::CanSell(const Item& item) {
  // Both conditions must hold. An expiry other than -1 rules the item out, 0 included.
  return !item.isLock && item.expiry == -1;
}

void MarketWindow::RefreshBagItems() {
  PackBagItems(CanSell);
}

int32_t MarketWindow::GetMarketTab() const {
  // Falls back to tab 0 while the tab bar or its options do not exist, so BindCurrentList then
  // picks the general listings.
  return marketTabs && marketTabs->tabs ? marketTabs->tabs->selectedIndex : 0;
}

void MarketWindow::BindCurrentList() {
  // Stores the address of a list, not a copy, so it has to run again after the market tab changes.
  currentList = GetMarketTab() == 1 ? &ownListings : &listings;
}

void MarketWindow::SendBuy(bool, std::shared_ptr<MarketListing>) {
  lastClickKind = ClickBuyListing;
}

void MarketWindow::AdvertiseSelected(bool) {}

// ---- StorageChestWindow --------------------------------------------------------------

StorageChestWindow::StorageChestWindow(MainScreen* screen)
    : BagTabWindow(screen, std::vector<std::u16string>{Caption::storageChest}) {}

void StorageChestWindow::Init() {
  BagTabWindow::Init();
  auto player = Character::GetInstance();
  const auto count = player ? static_cast<int32_t>(player->arrItemBox.size()) : 0;
  storageGrid = std::make_shared<GridView>(1, 7, GetContentTop() + 3, 288, 96, CellSize,
                                           (count + BagColumns - 1) / BagColumns, BagColumns);
  for (size_t i = 0; i < storedCurrencyViews.size(); ++i) {
    storedCurrencyViews[i] = std::make_shared<ScrollView>(
        0, i < 2 ? 103 : 199, GetContentTop() + (i % 2 ? 123 : 99), 92, 20, 92, 1);
  }
}

void StorageChestWindow::ShowCurrencyMenu(int32_t actionId, const std::u16string& label, ScrollView& anchor) {
  BagTabWindow::ShowCurrencyMenu(actionId, label, anchor);
}

std::shared_ptr<ScrollView> StorageChestWindow::GetStoredCurrencyView(int32_t index) const {
  if (index < 0 || index >= StoredCurrencyViewCount) return nullptr;
  return storedCurrencyViews[static_cast<size_t>(index)];
}

}  // namespace Nuvero::Game
