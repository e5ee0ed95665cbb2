// The shops' shared grid in its three layouts: where each cell's buy button and item slot stand,
// and which cells can be touched as the grid scrolls.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Item.h"
#include "features/shops/ShopTabGrid.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game::Testing {
namespace {

TEST(ShopTabGridTest, EachLayoutPlacesItsButtonsAndTouchesOnlyWhollyShownOnes) {
  struct Case {
    const char* name;
    ShopCellLayout layout;
    int32_t scroll;
    // Buy button 4's corner in the grid; the cells touchable at that scroll.
    int32_t buttonX, buttonY;
    std::vector<int32_t> touchable;
    int32_t slotLeftOfButton, slotAboveButton;
  };
  const std::vector<Case> cases{
      {"npc shop", ShopCellLayout::NpcShop(), 0, 136, 64, {0, 1, 2, 3, 4, 5, 6}, 35, 9},
      {"gold shop items", ShopCellLayout::GoldShopItems(), 20, 142, 64, {3, 4, 5, 6}, 35, 9},
      // 75-high rows: the third row starts below the 150-high view.
      {"gold shop sale", ShopCellLayout::GoldShopSale(), 0, 140, 122, {0, 1, 2, 3, 4, 5}, 33, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiContainer owner;
    ShopTabGrid grid(c.layout);
    grid.ResetTabs(2);
    std::vector<std::shared_ptr<Item>> items;
    for (int32_t i = 0; i < 7; ++i) {
      items.push_back(std::make_shared<Item>(0));
      items.back()->bacBuy = 10;
    }
    grid.FillTab(1, items, &owner, 54);
    EXPECT_TRUE(grid.IsTabFilled(1));
    EXPECT_FALSE(grid.IsTabFilled(0));
    ASSERT_EQ(grid.buyButtons[1].size(), 7u);
    EXPECT_EQ(grid.buyButtons[1][4]->cx, c.buttonX);
    EXPECT_EQ(grid.buyButtons[1][4]->cy, c.buttonY);
    EXPECT_EQ(grid.itemGrids[1]->itemCount, 3);
    grid.itemGrids[1]->scrollOffset = c.scroll;
    std::vector<TouchRegion> regions;
    grid.AddCellRegions(1, 2000, 3000, &owner, regions);
    std::vector<int32_t> touched;
    for (size_t i = 0; i + 1 < regions.size(); i += 2) {
      touched.push_back(regions[i].actionId - 2000);
      EXPECT_EQ(regions[i + 1].actionId, regions[i].actionId + 1000);
      EXPECT_EQ(regions[i + 1].left, regions[i].left - c.slotLeftOfButton);
      EXPECT_EQ(regions[i + 1].top, regions[i].top - c.slotAboveButton);
    }
    EXPECT_EQ(touched, c.touchable);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
