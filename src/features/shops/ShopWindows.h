#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"
#include "features/shops/GoldShopWindow.h"
#include "features/shops/ShopTabGrid.h"

namespace Nuvero::Game {

class TabBar;

// The shops of the non-player characters: pharmacy, grocery and restaurant counters, the outfit
// counter and the equipment shops by slot and element. The goods of one category stand in a grid
// of three columns under a strip of categories; each category is backed by a shop type whose
// page fills it the first time it is chosen. The bag follows as the last tab.
class ShopWindow : public BagTabWindow, public ShopTabGrid {
 public:
  // The token shops of the four villages' leaders.
  static constexpr int8_t FirstTokenShop = 32;
  static constexpr int8_t LastTokenShop = 35;
  // Action ids of the shop page.
  static constexpr int32_t CategoryStripAction = 1001;
  static constexpr int32_t GridAction = 1002;
  static constexpr int32_t FirstBuyAction = 2000;
  static constexpr int32_t FirstSlotAction = 3000;
  static constexpr int32_t CategoryStripHeight = 23;

  // A shop without categories: its goods tabs, then the bag.
  ShopWindow(MainScreen* screen, std::vector<std::u16string> extraTabs, int8_t type)
      : BagTabWindow(screen, std::move(extraTabs)), shopType(type) {}
  // The shop of a page: its categories by the shop type, the opening category filled from the page
  // just read (GameScreen.shopItems). Built in two steps like every bag-tab window.
  ShopWindow(MainScreen* screen, int8_t type, const std::u16string& tabTitle, int32_t initialTab);

  // True for the shop types that have a shop window.
  static bool IsShopType(int32_t type);
  // The element shops, whose categories are the five elements.
  static bool IsElementShop(int32_t type);

  void Init() override;
  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnActionHold(int32_t, std::any) override {}
  void SelectTab(int32_t tabIndex) override;

  // Fills the category from GameScreen.shopItems, unless the selected category already holds items.
  void SetTabItems(int32_t tabIndex);
  // True when a page of that shop type fills one of this window's categories.
  bool ShowsShopType(int32_t type) const;
  int32_t SelectedCategory() const;
  bool IsShopPageSelected() const { return GetSelectedTab() == 0 && !IsBagTabSelected(); }

  const std::shared_ptr<TabBar>& CategoryTabs() const { return categoryTabs; }
  bool IsCategoryLoading() const { return IsTabLoading(SelectedCategory()); }
  std::shared_ptr<GridView> CategoryGrid() const;
  const std::vector<std::shared_ptr<Item>>& CategoryItems() const;
  const std::vector<std::shared_ptr<Button>>& CategoryBuyButtons() const;
  int32_t SelectedItemIndex() const { return selectedItemIndex; }
  int32_t CellWidth() const { return cellWidth; }
  int32_t CellHeight() const { return cellHeight; }

  std::shared_ptr<TabBar> categoryTabs;
  int32_t cellWidth = 96;
  int32_t cellHeight = 50;
  int32_t selectedItemIndex = -1;
  int32_t buyItemIndex = -1;
  std::vector<std::u16string> tabLabels;
  // The shop type of the selected category (at first the opener's).
  int8_t shopType = 0;
  std::vector<int8_t> tabShopTypes;

 private:
  // Asks for the page of the selected category unless it is filled.
  void RequestTabItems();
  void OpenItemInfo(int32_t k);
  void OpenBuyDialog(int32_t k);

  int32_t openingCategory = 0;
  int32_t categoryTabWidth = 0;
};

}  // namespace Nuvero::Game
