#pragma once

#include <cstdint>
#include <memory>

#include "features/shops/ShopWindows.h"
#include "features/shops/views/UguiShopsItemCell.h"
#include "features/shops/views/UguiShopsRowPool.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class UguiScrollArea;
class UguiTabBar;

// The goods page of an NPC shop: the category strip and the selected category's grid, one cell
// per item in the rows the grid shows. A category still waiting for its page shows the strip
// only.
class UguiShopItemsPage : public UguiTabPage<ShopWindow> {
 public:
  static constexpr int32_t ItemsTabIndex = 0;
  static constexpr int32_t NameLength = 28;

  UguiShopItemsPage();
  ~UguiShopItemsPage() override;

  void Build(Node* page) override;
  void Refresh(ShopWindow& window) override;
  void PaintIslands(ShopWindow& window) override;

  UguiTabBar* CategoryBar() const { return categoryBar.get(); }
  UguiScrollArea* ItemArea() const { return itemArea.get(); }
  UguiShopsRowPool<UguiShopsItemCell>& Cells() { return cells; }

 private:
  std::unique_ptr<UguiTabBar> categoryBar;
  std::unique_ptr<UguiScrollArea> itemArea;
  UguiShopsRowPool<UguiShopsItemCell> cells;
};

}  // namespace Nuvero::Game
