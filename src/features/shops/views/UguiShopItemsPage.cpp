/*
 * Shows a shop's category strip and, below it in the node tree, a grid of item cells pooled by
 * item index. Refresh reads everything from the window each time, and takes cells only for grid
 * rows in view. PaintIslands then walks the cells the pool counts.
 */
#include "features/shops/views/UguiShopItemsPage.h"

#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiScrollArea.h"
#include "views/UguiTabBar.h"

namespace Nuvero::Game {

UguiShopItemsPage::UguiShopItemsPage() : UguiTabPage<ShopWindow>("items", ItemsTabIndex) {}

UguiShopItemsPage::~UguiShopItemsPage() = default;

void UguiShopItemsPage::Build(Node* page) {
  categoryBar = UguiTabBar::Create(page, "categories");
  itemArea = UguiScrollArea::Create(page, "items");
  Node* grid = itemArea->Content();
  cells = UguiShopsRowPool<UguiShopsItemCell>(
      [grid](int32_t) { return std::make_unique<UguiShopsItemCell>(grid, false, NameLength); },
      [](UguiShopsItemCell& cell, bool visible) { cell.SetVisible(visible); });
}

void UguiShopItemsPage::Refresh(ShopWindow& window) {
  categoryBar->Refresh(window.CategoryTabs().get());
  const bool loading = window.IsCategoryLoading();
  // A loading category is treated as having no grid, so the pass below takes no cells.
  const auto grid = loading ? nullptr : window.CategoryGrid();
  itemArea->Refresh(grid.get());
  cells.Begin();
  if (grid) {
    const auto& items = window.CategoryItems();
    const auto& buttons = window.CategoryBuyButtons();
    // At least one column keeps the division and remainder below valid.
    const int32_t columns = window.layout.columns > 0 ? window.layout.columns : 1;
    for (size_t k = 0; k < buttons.size(); ++k) {
      const auto index = static_cast<int32_t>(k);
      // With 3 columns, index 7 falls in row 2, column 1.
      const int32_t row = index / columns;
      if (!grid->IsItemVisible(row)) continue;
      static const std::shared_ptr<Item> none;
      // There may be more buttons than items; the extra cells get a null item. The static null
      // lets both branches bind by reference, without copying a pointer.
      const std::shared_ptr<Item>& item = k < items.size() ? items[k] : none;
      cells.Take(index).Refresh((index % columns) * window.cellWidth, row * window.cellHeight,
                                window.cellWidth, item, index == window.selectedItemIndex, buttons[k].get());
    }
  }
  cells.End();
}

void UguiShopItemsPage::PaintIslands(ShopWindow&) {
  for (int32_t k = 0; k < cells.Count(); ++k) cells.RowAt(k).PaintIslands();
}

}  // namespace Nuvero::Game
