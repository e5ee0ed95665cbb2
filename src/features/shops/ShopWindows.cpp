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

// ---- ShopWindow ----------------------------------------------------------------------

namespace {

struct ShopCategories {
  std::vector<std::u16string> labels;
  std::vector<int8_t> types;
  int32_t openingCategory = 0;
};

ShopCategories CategoriesOf(int8_t type, int32_t initialTab) {
  const auto elements = [&](int32_t tab) {
    return ShopCategories{Caption::elementNames, std::vector<int8_t>(5, type), tab};
  };
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {
      const auto base = static_cast<int8_t>(type - type % 2);
      return {Caption::silverTypes, {base, static_cast<int8_t>(base + 1)}, type % 2};
    }
    case 18:
    case 30:
    case 19:
    case 37:
    case 38: {
      const std::vector<int8_t> types{18, 30, 19, 37, 38};
      const auto at = std::find(types.begin(), types.end(), type) - types.begin();
      return {Caption::specialEquipCategories, types, static_cast<int32_t>(at)};
    }
    case 8:
    case 20:
      if (initialTab < 0) return {Caption::silverTabs, {type}, 0};
      return elements(initialTab);
    default:
      if ((type >= 9 && type <= 17) || (type >= 21 && type <= 29) || (type >= 32 && type <= 36))
        return elements(initialTab);
      return {};
  }
}

// The last page received; nothing without a game screen.
std::vector<std::shared_ptr<Item>> ShopItems() {
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->shopItems : std::vector<std::shared_ptr<Item>>{};
}

}  // namespace

ShopWindow::ShopWindow(MainScreen* screen, int8_t type, const std::u16string& tabTitle, int32_t initialTab)
    : BagTabWindow(screen, {tabTitle}), shopType(type) {
  auto categories = CategoriesOf(type, initialTab);
  tabLabels = std::move(categories.labels);
  tabShopTypes = std::move(categories.types);
  openingCategory = categories.openingCategory;
  tabItems.resize(tabLabels.size());
  isTabFilled.resize(tabLabels.size());
  isTabLoading.resize(tabLabels.size());
}

void ShopWindow::Init() {
  BagTabWindow::Init();
  if (tabLabels.empty()) return;
  selectedCategory = std::clamp(openingCategory, 0, static_cast<int32_t>(tabLabels.size()) - 1);
  SetTabItems(selectedCategory);
  shopType = tabShopTypes[static_cast<size_t>(selectedCategory)];
}

bool ShopWindow::ShowsShopType(int32_t type) const {
  return std::find(tabShopTypes.begin(), tabShopTypes.end(), type) != tabShopTypes.end();
}

void ShopWindow::SetTabItems(int32_t tabIndex) {
  if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= tabItems.size()) return;
  if (isTabFilled[static_cast<size_t>(selectedCategory)]) return;
  const auto i = static_cast<size_t>(tabIndex);
  isTabLoading[i] = false;
  tabItems[i] = ShopItems();
  isTabFilled[i] = true;
}

// ---- GoldShopWindow ------------------------------------------------------------------

GoldShopWindow::GoldShopWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  SetWindowSize(323, 220);
  LoadTabItems(0, {}, {});
}

void GoldShopWindow::LoadTabItems(int32_t tabIndex,
                                  const std::vector<std::vector<std::shared_ptr<Item>>>& rewards,
                                  const std::vector<bool>& boughtFlags) {
  if (tabIndex < 0 || tabIndex >= TabCount) return;
  const auto i = static_cast<size_t>(tabIndex);
  tabItems[i] = ShopItems();
  isTabFilled[i] = true;
  if (tabIndex == RankTab) {
    rankRewards = rewards;
    rankBoughtFlags = boughtFlags;
  }
}

int8_t GoldShopWindow::ShopId() const {
  return tabBar && tabBar->tabs && tabBar->tabs->selectedIndex == 3 ? 40 : 6;
}

// ---- MarketWindow ------------------------------------------------------------------

bool MarketWindow::CanSell(const Item& item) {
  return !item.isLock && item.expiry == -1;
}

void MarketWindow::RefreshBagItems() {
  PackBagItems(CanSell);
}

int32_t MarketWindow::GetMarketTab() const {
  return marketTabs && marketTabs->tabs ? marketTabs->tabs->selectedIndex : 0;
}

void MarketWindow::BindCurrentList() {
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
