#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/TouchRegion.h"

namespace Nuvero::Game {

class Button;
class Graphics;
class GridView;
class Item;
class NestedScrollView;
class UiContainer;

// Where the pieces of one shop cell sit, in the grid's content coordinates. The NPC shop and the
// gold shop share the grid and differ only by these numbers.
struct ShopCellLayout {
  int32_t columns = 3;
  int32_t cellWidth = 96;
  int32_t cellHeight = 50;
  // The cell's frame, drawn at the cell's top-left corner.
  int32_t frameWidth = 93;
  int32_t frameHeight = 47;
  // The buy button's offset in its cell.
  int32_t buttonX = 40;
  int32_t buttonY = 14;
  // The 28 x 28 item slot's offset from the buy button (left and up).
  int32_t slotFromButtonX = 35;
  int32_t slotFromButtonY = 9;
  // The longest template name shown.
  int32_t nameLength = 28;
  // The grid's viewport in the window.
  int32_t gridX = 7;
  int32_t gridWidth = 288;
  int32_t gridHeight = 150;
  // Rows with reward slots instead of the item slot: that many 28 x 28 slots, the first at
  // (rewardSlotX, rewardSlotY) in the row, the others `rewardSlotSpacing` apart.
  int32_t rewardSlotCount = 0;
  int32_t rewardSlotX = 134;
  int32_t rewardSlotY = 10;
  int32_t rewardSlotSpacing = 35;

  // The NPC shops: three columns of 96 x 50.
  static ShopCellLayout NpcShop() { return {}; }
  // The gold shop's item tabs: three columns of 102 x 50.
  static ShopCellLayout GoldShopItems() { return {3, 102, 50, 99, 47, 40, 14, 35, 9, 30, 7, 306, 150}; }
  // The gold shop's sale tab: three columns of 102 x 75, the button low in the cell.
  static ShopCellLayout GoldShopSale() { return {3, 102, 75, 99, 72, 38, 47, 33, 32, 30, 7, 306, 150}; }
  // The gold shop's rank packages: one row of `rowWidth` x 50 each, the button 60 from the right
  // end, three reward slots.
  static ShopCellLayout GoldShopRank(int32_t rowWidth) {
    return {1, rowWidth, 50, rowWidth - 133, 47, rowWidth - 60, 19, 0, 0, 30, 7, rowWidth, 150, 3};
  }
};

// The goods of a tabbed shop: per tab its items, its scrolling grid, and per item a buy button with
// its press tracker. A tab is filled once, from a page of the server, and kept; until then it may
// be waiting for its page.
class ShopTabGrid {
 public:
  static constexpr int32_t CellFrameFillIconId = -22;
  static constexpr int32_t CellFrameCornerIconId = 55;
  static constexpr int32_t CellFrameEdgeIconId = 56;
  static constexpr int32_t SlotSize = 28;
  static constexpr int32_t NameColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t PriceColor = -1;
  // The buy buttons' action id; the window hit-tests them through its own regions.
  static constexpr int32_t BuyButtonAction = 1000;

  explicit ShopTabGrid(ShopCellLayout cellLayout = ShopCellLayout::NpcShop()) : layout(cellLayout) {}

  // One empty, not loading entry per tab.
  void ResetTabs(size_t tabCount);
  bool HasTab(int32_t tab) const { return tab >= 0 && static_cast<size_t>(tab) < tabItems.size(); }
  bool IsTabFilled(int32_t tab) const { return HasTab(tab) && isTabFilled[static_cast<size_t>(tab)]; }
  bool IsTabLoading(int32_t tab) const { return HasTab(tab) && isTabLoading[static_cast<size_t>(tab)]; }
  // A tab's grid, items and buy buttons; none for a tab outside the table.
  std::shared_ptr<GridView> GridOf(int32_t tab) const;
  const std::vector<std::shared_ptr<Item>>& ItemsOf(int32_t tab) const;
  const std::vector<std::shared_ptr<Button>>& ButtonsOf(int32_t tab) const;
  // Fills a tab with `items` (the same objects, in order): its grid at `gridY` in the owner, rows of
  // the layout's columns, and a buy button in the style of each item's currency. The tab keeps the
  // layout it was filled with (by default the grid's own).
  void FillTab(int32_t tab, const std::vector<std::shared_ptr<Item>>& items, UiContainer* owner,
               int32_t gridY);
  void FillTab(int32_t tab, const std::vector<std::shared_ptr<Item>>& items, UiContainer* owner,
               int32_t gridY, const ShopCellLayout& cellLayout);

  // The buy button's top-left corner in the owner's coordinates, the grid's scroll applied.
  struct Placement {
    int32_t x = 0;
    int32_t y = 0;
  };
  // True when the button of item k lies wholly inside its grid's viewport; `at` is its corner.
  bool IsButtonWhollyInside(int32_t tab, int32_t k, Placement& at) const;
  // For every item whose buy button lies wholly inside the viewport: the tracker moves there and,
  // unless the button is disabled or hidden, gets a region `firstBuyAction` + k; the item slot
  // left of it gets a region `firstSlotAction` + k on the grid (in rows with reward slots, each
  // reward slot j one, tagged j); the other cells get none.
  void AddCellRegions(int32_t tab, int32_t firstBuyAction, int32_t firstSlotAction, UiContainer* owner,
                      std::vector<TouchRegion>& regions) const;
  // The grid scrolls; each button updates and is drawn pressed while its tracker holds a press.
  void UpdateTab(int32_t tab);
  // The tab's cells inside its grid's viewport, each with its frame, item slot, name, price line and
  // buy button; only the rows the grid shows.
  void PaintTab(Graphics& g, UiContainer& owner, int32_t tab, int32_t selectedItemIndex) const;

  ShopCellLayout layout;
  std::vector<ShopCellLayout> tabLayouts;
  std::vector<std::vector<std::shared_ptr<Item>>> tabItems;
  std::vector<std::shared_ptr<GridView>> itemGrids;
  std::vector<std::vector<std::shared_ptr<NestedScrollView>>> buyButtonViews;
  std::vector<std::vector<std::shared_ptr<Button>>> buyButtons;
  std::vector<bool> isTabLoading;
  std::vector<bool> isTabFilled;
};

}  // namespace Nuvero::Game
