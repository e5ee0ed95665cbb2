/*
 * Keeps a shop's tabs as parallel arrays of items, grids, buy buttons and press trackers, and
 * turns them into touch regions and drawing. ResetTabs sizes the arrays and has to come first,
 * because a tab number outside them is ignored. FillTab then builds one tab's widgets, and
 * AddCellRegions, UpdateTab and PaintTab walk them by the same item index k. The layout stored
 * with the tab places item k at column k % columns and row k / columns.
 */
#include "features/shops/ShopTabGrid.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

using Localization::Caption;

// The arrays get the same length here, which lets HasTab check tabItems alone and still vouch for
// an index into the others. Grids stay null until FillTab runs.
void ShopTabGrid::ResetTabs(size_t tabCount) {
  tabLayouts.assign(tabCount, layout);
  tabItems.assign(tabCount, {});
  itemGrids.assign(tabCount, nullptr);
  buyButtonViews.assign(tabCount, {});
  buyButtons.assign(tabCount, {});
  isTabLoading.assign(tabCount, false);
  isTabFilled.assign(tabCount, false);
}

// Null means either no such tab or a tab not yet filled, so callers have to check the result.
std::shared_ptr<GridView> ShopTabGrid::GridOf(int32_t tab) const {
  return HasTab(tab) ? itemGrids[static_cast<size_t>(tab)] : nullptr;
}

const std::vector<std::shared_ptr<Item>>& ShopTabGrid::ItemsOf(int32_t tab) const {
  // A static empty list, so the returned reference outlives the call.
  static const std::vector<std::shared_ptr<Item>> none;
  return HasTab(tab) ? tabItems[static_cast<size_t>(tab)] : none;
}

const std::vector<std::shared_ptr<Button>>& ShopTabGrid::ButtonsOf(int32_t tab) const {
  static const std::vector<std::shared_ptr<Button>> none;
  return HasTab(tab) ? buyButtons[static_cast<size_t>(tab)] : none;
}

void ShopTabGrid::FillTab(int32_t tab, const std::vector<std::shared_ptr<Item>>& items, UiContainer* owner,
                          int32_t gridY) {
  FillTab(tab, items, owner, gridY, layout);
}

void ShopTabGrid::FillTab(int32_t tab, const std::vector<std::shared_ptr<Item>>& items, UiContainer* owner,
                          int32_t gridY, const ShopCellLayout& cellLayout) {
  if (!HasTab(tab)) return;
  const auto t = static_cast<size_t>(tab);
  // Kept with the tab because regions and painting must use the same numbers that placed the
  // buttons.
  tabLayouts[t] = cellLayout;
  const ShopCellLayout& shape = cellLayout;
  isTabLoading[t] = false;
  isTabFilled[t] = true;
  tabItems[t] = items;
  const auto n = static_cast<int32_t>(items.size());
  // Rounds up to whole rows: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and no items give 0.
  // The column count must not be zero.
  const int32_t rows = (n + shape.columns - 1) / shape.columns;
  auto grid = std::make_shared<GridView>(1, shape.gridX, gridY, shape.gridWidth, shape.gridHeight,
                                         shape.cellHeight, rows, shape.columns);
  itemGrids[t] = grid;
  auto& buttons = buyButtons[t];
  auto& views = buyButtonViews[t];
  buttons.clear();
  views.clear();
  for (int32_t k = 0; k < n; ++k) {
    const int32_t column = k % shape.columns, row = k / shape.columns;
    const auto& item = items[static_cast<size_t>(k)];
    // A null item still gets a button, in style 0, so that k means the same entry in items,
    // buttons and trackers. With the NPC layout, k = 4 is column 1, row 1, which puts the button
    // at 96 + 40 = 136, 50 + 14 = 64.
    auto button = std::make_shared<Button>(column * shape.cellWidth + shape.buttonX,
                                           row * shape.cellHeight + shape.buttonY, 0, 0, u"", owner,
                                           BuyButtonAction, item ? item->GetBuyCurrencyStyle() : 0);
    // Built before the button is moved into its list, since its size is read from the button. It
    // starts at 0, 0 and AddCellRegions puts it in place.
    views.push_back(std::make_shared<NestedScrollView>(1, 0, 0, button->width, button->height, button->height,
                                                       1, grid.get()));
    buttons.push_back(std::move(button));
  }
}

// Once the button is found, `at` is written even if the answer is false; for an unknown tab, a
// missing grid or a bad k it is left as it was.
bool ShopTabGrid::IsButtonWhollyInside(int32_t tab, int32_t k, Placement& at) const {
  if (!HasTab(tab)) return false;
  const auto& grid = itemGrids[static_cast<size_t>(tab)];
  const auto& buttons = buyButtons[static_cast<size_t>(tab)];
  if (!grid || k < 0 || static_cast<size_t>(k) >= buttons.size()) return false;
  const auto& button = *buttons[static_cast<size_t>(k)];
  at.x = grid->cx + button.cx;
  at.y = grid->cy + button.cy - grid->scrollOffset;
  const int32_t right = grid->cx + grid->width, bottom = grid->cy + grid->height;
  // Testing two opposite corners is enough for a rectangle, and the borders count as inside. With
  // the grid at y 40 and 150 high, a button at content y 164 lands at 204 unscrolled, past the
  // bottom at 190, and fails.
  const auto inside = [&](int32_t x, int32_t y) {
    return x >= grid->cx && x <= right && y >= grid->cy && y <= bottom;
  };
  return inside(at.x, at.y) && inside(at.x + button.width, at.y + button.height);
}

void ShopTabGrid::AddCellRegions(int32_t tab, int32_t firstBuyAction, int32_t firstSlotAction,
                                 UiContainer* owner, std::vector<TouchRegion>& regions) const {
  if (!HasTab(tab)) return;
  const auto t = static_cast<size_t>(tab);
  const auto& buttons = buyButtons[t];
  const ShopCellLayout& shape = tabLayouts[t];
  for (int32_t k = 0; k < static_cast<int32_t>(buttons.size()); ++k) {
    Placement at;
    // Skips the slots too: an item whose button is partly scrolled out gets no region at all.
    if (!IsButtonWhollyInside(tab, k, at)) continue;
    const auto& button = *buttons[static_cast<size_t>(k)];
    const auto& tracker = buyButtonViews[t][static_cast<size_t>(k)];
    tracker->SetXY(at.x, at.y);
    if (!button.isDisabled && !button.isHidden) {
      regions.emplace_back(firstBuyAction + k, at.x, at.y, at.x + button.width, at.y + button.height, tracker,
                           owner);
    }
    if (shape.rewardSlotCount > 0) {
      // The grid cannot be null here, as the button test above fails without one.
      const auto& grid = *itemGrids[t];
      const int32_t rowTop = grid.cy + (k / shape.columns) * shape.cellHeight - grid.scrollOffset;
      for (int32_t j = 0; j < shape.rewardSlotCount; ++j) {
        // With grid.cx at 7 and the default slot numbers, slot j = 2 starts at 7 + 134 + 2 * 35 =
        // 211.
        const int32_t slotX = grid.cx + shape.rewardSlotX + j * shape.rewardSlotSpacing;
        const int32_t slotY = rowTop + shape.rewardSlotY;
        regions.emplace_back(firstSlotAction + k, slotX, slotY, slotX + SlotSize, slotY + SlotSize,
                             itemGrids[t], owner, j);
      }
      continue;
    }
    // Steps back from the button to the slot. The NPC numbers give 40 - 35 = 5 and 14 - 9 = 5
    // within the cell, the offset at which PaintTab draws the slot.
    const int32_t slotX = at.x - shape.slotFromButtonX, slotY = at.y - shape.slotFromButtonY;
    regions.emplace_back(firstSlotAction + k, slotX, slotY, slotX + SlotSize, slotY + SlotSize, itemGrids[t],
                         owner);
  }
}

void ShopTabGrid::UpdateTab(int32_t tab) {
  if (!HasTab(tab)) return;
  const auto t = static_cast<size_t>(tab);
  if (itemGrids[t]) itemGrids[t]->UpdateScroll();
  for (size_t k = 0; k < buyButtons[t].size(); ++k) {
    buyButtons[t][k]->Update();
    buyButtonViews[t][k]->UpdateScroll();
    // Copied after the tracker's own update, so the button shows the press state of this pass; a
    // pressedIndex of -1 means no press.
    buyButtons[t][k]->forcePressed = buyButtonViews[t][k]->pressedIndex != -1;
  }
}

void ShopTabGrid::PaintTab(Graphics& g, UiContainer& owner, int32_t tab, int32_t selectedItemIndex) const {
  if (!HasTab(tab) || !itemGrids[static_cast<size_t>(tab)]) return;
  const auto t = static_cast<size_t>(tab);
  auto& grid = *itemGrids[t];
  const auto& items = tabItems[t];
  const ShopCellLayout& shape = tabLayouts[t];
  // Cells below are drawn in content coordinates, without the grid's position or scroll. The early
  // return above comes before this call, so begin and end stay paired.
  owner.BeginScrollView(g, grid);
  for (size_t k = 0; k < items.size() && k < buyButtons[t].size(); ++k) {
    const int32_t index = static_cast<int32_t>(k);
    const int32_t row = index / shape.columns, column = index % shape.columns;
    // Visibility is asked per row, not per item, because the grid was built with rows as its
    // entries.
    if (!grid.IsItemVisible(row)) continue;
    const int32_t x = column * shape.cellWidth, y = row * shape.cellHeight;
    owner.PaintFrame(g, x, y, shape.frameWidth, shape.frameHeight, CellFrameFillIconId, CellFrameCornerIconId,
                     CellFrameEdgeIconId);
    const auto& item = items[k];
    SizedEntity::PaintItemSlotAlt(g, x + 5, y + 5, item, index == selectedItemIndex);
    const auto templ = item ? item->GetItemTemplate() : nullptr;
    if (templ && !templ->name.empty()) {  // a nameless template has no name line
      GameFont::DrawString(GameFont::small, g, Utils::CapitalizeAndTruncate(templ->name, shape.nameLength),
                           x + 5, y + 39, 0, NameColor);
    }
    auto& button = *buyButtons[t][k];
    // The origin moves to the button so that the price line can sit 6 above it. The opposite shift
    // after painting is needed, or each later cell would be drawn further off.
    g.Translate(button.cx, button.cy);
    if (item) {
      GameFont::DrawString(GameFont::small, g,
                           Caption::priceLabel + u" " + Utils::NumberFormat(item->GetBuyPrice()), 0, -6, 0,
                           PriceColor);
    }
    button.Paint(g);
    g.Translate(-button.cx, -button.cy);
  }
  owner.EndScrollView(g);
}

}  // namespace Nuvero::Game
