/*
 * Draws the gold shop by copying the state of a GoldShopWindow into retained nodes. BuildContent
 * creates the nodes and the three row pools; RefreshContent then looks at the selected tab and
 * fills at most one pool with the visible entries, between Begin and End. Cells and rows remember
 * the values behind their texts, so a string is rebuilt when one of those values differs, while
 * positions are set on each refresh. The buy buttons stay in the window's lists and are mirrored
 * by widgets placed relative to their cell. BuildContent has to run before any refresh, because
 * the refresh code uses the nodes without null checks.
 */
#include "features/shops/views/UguiGoldShopView.h"

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/shops/views/UguiShopsShineText.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiTabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Gives a null item for an index past the end, so a button without a matching item still gets a
// cell. The static empty pointer is there because the function returns a reference, and a local
// one would dangle.
const std::shared_ptr<Item>& ItemAt(const std::vector<std::shared_ptr<Item>>& items, size_t k) {
  static const std::shared_ptr<Item> none;
  return k < items.size() ? items[k] : none;
}

// Shows the mirror over the window's button, bound to it, at the button's place less (dx, dy).
void MirrorButton(UguiButtonWidget& widget, Button& button, int32_t dx, int32_t dy) {
  // Binding is skipped while the widget already mirrors this button; a pooled cell that now stands
  // for another entry gets another button and is bound again.
  if (widget.Control() != &button) widget.Bind(&button);
  // The button's position is in the coordinates the cells are laid out in, but the widget is a
  // child of the cell's group. For a cell at (100, 75), a button at (150, 110) lands at (50, 35)
  // inside it.
  widget.MoveTo(button.cx - dx, button.cy - dy);
  widget.Refresh();
}

}  // namespace

// Constructor and destructor are defined here, where the forward-declared widget types are
// complete. The unique_ptr members need the full types to destroy what they hold, so defaulting
// these in the header would break files that include just the header.
UguiGoldShopView::UguiGoldShopView() = default;
UguiGoldShopView::~UguiGoldShopView() = default;

void UguiGoldShopView::BuildContent(Node* content) {
  tabBar = UguiTabBar::Create(content, "tabs");
  periodLabel = UguiDraw::Text(content, "salePeriod", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter,
                               YellowColor);
  noDiscountLabel = std::make_unique<UguiShopsShineText>(content, "noDiscount", GameFont::large);
  // Cells and rank rows are created under the scroll area's content node, while the tab strip, the
  // period line, the notice and the scroll bar hang directly on the window content, outside the
  // scroll area.
  itemArea = UguiScrollArea::Create(content, "items");
  Node* grid = itemArea->Content();
  // The factories capture the node pointer by value because they are still needed after
  // BuildContent has returned, when a later refresh takes rows from the pools.
  gridCells = UguiShopsRowPool<UguiShopsItemCell>(
      [grid](int32_t) { return std::make_unique<UguiShopsItemCell>(grid, false, GridNameLength); },
      [](UguiShopsItemCell& cell, bool visible) { cell.SetVisible(visible); });
  saleCells = UguiShopsRowPool<SaleCell>([grid](int32_t) { return std::make_unique<SaleCell>(grid); },
                                         [](SaleCell& cell, bool visible) { cell.SetVisible(visible); });
  rankRows = UguiShopsRowPool<RankRow>([grid](int32_t) { return std::make_unique<RankRow>(grid); },
                                       [](RankRow& row, bool visible) { row.SetVisible(visible); });
  scrollBar = UguiScrollBar::Create(content, "scrollBar");
  // The period label was just created with an empty text, so the remembered period is forgotten
  // too. Without this, a rebuilt view with an unchanged period would keep the line blank.
  periodApplied = false;
  appliedStart = INT64_MIN;
  appliedEnd = INT64_MIN;
}

void UguiGoldShopView::RefreshFrame(GoldShopWindow&) {
  SetFrame(Caption::shop, TitleCenter);
}

void UguiGoldShopView::RefreshContent(GoldShopWindow& window) {
  tabBar->Refresh(window.tabBar.get());
  // All three pools are opened and closed on each refresh, whichever tab is selected, although at
  // most one receives rows in between. Skipping the pools of the other tabs would leave out the
  // End call that follows a tab change.
  gridCells.Begin();
  saleCells.Begin();
  rankRows.Begin();
  // Stays null when there is nothing to scroll: the tab is loading, there is no tab strip or grid,
  // or the sale is empty. The scroll bar is hidden in those cases.
  std::shared_ptr<GridView> used;
  bool periodShown = false;
  bool noticeShown = false;
  int32_t offsetX = GridScrollBarOffsetX;
  const auto grid = window.SelectedGrid();
  if (window.tabBar && !window.IsSelectedTabLoading() && grid) {
    const int32_t tab = window.SelectedTab();
    if (tab == RankTab) {
      AddRankRows(window, *grid);
      offsetX = RankScrollBarOffsetX;
      used = grid;
    } else if (tab == SaleTab) {
      // An empty sale shows the centred notice in place of the period line and the cells. The two
      // flags are set in opposite branches, so the period line and the notice are not shown
      // together.
      if (!window.SelectedItems().empty()) {
        RefreshPeriod(window);
        AddSaleCells(window, *grid);
        periodShown = true;
        used = grid;
      } else {
        noDiscountLabel->Set(&Caption::noDiscountEvent, window.width / 2,
                             window.height / 2 + NoDiscountOffsetY, UguiDraw::AlignCenter, YellowColor,
                             NoDiscountFrameDelay, NoDiscountShineOffsetY, NoDiscountShineLength);
        noticeShown = true;
      }
    } else {
      AddGridCells(window, *grid);
      used = grid;
    }
  }
  gridCells.End();
  saleCells.End();
  rankRows.End();
  // Runs after the pools are filled and also with null, so the area is told when no grid is in use
  // instead of keeping the one from the previous tab.
  itemArea->Refresh(used.get());
  if (used) {
    scrollBar->SetVisible(true);
    scrollBar->Refresh(used.get(), offsetX, ScrollBarOffsetY);
  } else {
    scrollBar->SetVisible(false);
  }
  UguiDraw::SetVisible(periodLabel->Node(), periodShown);
  noDiscountLabel->SetVisible(noticeShown);
}

void UguiGoldShopView::AddGridCells(const GoldShopWindow& window, const GridView& grid) {
  const auto& items = window.SelectedItems();
  const auto& buttons = window.SelectedBuyButtons();
  // Guards the division and the remainder below against a grid with zero or negative columns,
  // which is treated as a single column.
  const int32_t columns = grid.columns > 0 ? grid.columns : 1;
  // The number of buttons decides how many cells there are, not the number of items.
  for (size_t k = 0; k < buttons.size(); ++k) {
    const auto index = static_cast<int32_t>(k);
    const int32_t row = index / columns;
    // Visibility is asked per row, not per item. With 3 columns, index 7 is in row 2 and column 1,
    // so it is drawn or skipped together with indexes 6 and 8.
    if (!grid.IsItemVisible(row)) continue;
    gridCells.Take(index).Refresh((index % columns) * window.cellWidth, row * window.cellHeight,
                                  window.cellWidth, ItemAt(items, k), index == window.selectedItemIndex,
                                  buttons[k].get());
  }
}

void UguiGoldShopView::AddSaleCells(const GoldShopWindow& window, const GridView& grid) {
  const auto& items = window.SelectedItems();
  const auto& buttons = window.SelectedBuyButtons();
  const int32_t columns = grid.columns > 0 ? grid.columns : 1;
  for (size_t k = 0; k < buttons.size(); ++k) {
    const auto index = static_cast<int32_t>(k);
    const int32_t row = index / columns;
    if (!grid.IsItemVisible(row)) continue;
    // The vertical step is SaleRowHeight here, not the window's cellHeight as on the item tabs.
    // With 3 columns, index 7 goes to x = cellWidth and y = 2 * 75 = 150.
    saleCells.Take(index).Refresh((index % columns) * window.cellWidth, row * SaleRowHeight, window.cellWidth,
                                  ItemAt(items, k), index == window.selectedItemIndex, buttons[k].get());
  }
}

void UguiGoldShopView::AddRankRows(const GoldShopWindow& window, const GridView& grid) {
  const auto& items = window.SelectedItems();
  const auto& buttons = window.SelectedBuyButtons();
  for (size_t k = 0; k < buttons.size(); ++k) {
    const auto index = static_cast<int32_t>(k);
    // Rank packages stand one per row, so the index itself is the row number.
    if (!grid.IsItemVisible(index)) continue;
    // Ends the whole loop, not just this row: the first visible index without a package or an item
    // stops the list. With 5 visible buttons and 3 packages, rows 0 to 2 are filled and index 3
    // returns.
    if (k >= window.rankPackages.size() || !ItemAt(items, k)) return;
    // The window keeps one selected reward for the selected package. Other rows get -1, which
    // matches no reward because slot indexes start at 0.
    const int32_t selectedReward = index == window.selectedItemIndex ? window.selectedRewardIndex : -1;
    rankRows.Take(index).Refresh(window, index * window.rankRowHeight, index, window.rankPackages[k],
                                 items[k], selectedReward, buttons[k].get());
  }
}

void UguiGoldShopView::RefreshPeriod(const GoldShopWindow& window) {
  // The prefixes are compared along with the times because a change of captions alters the line
  // even when the sale period stays the same.
  if (!periodApplied || window.saleStartTime != appliedStart || window.saleEndTime != appliedEnd ||
      Caption::startPrefix != appliedStartPrefix || Caption::endPrefix != appliedEndPrefix) {
    periodApplied = true;
    appliedStart = window.saleStartTime;
    appliedEnd = window.saleEndTime;
    appliedStartPrefix = Caption::startPrefix;
    appliedEndPrefix = Caption::endPrefix;
    periodLabel->SetText(GoldShopWindow::SalePeriodText(appliedStart, appliedEnd));
  }
  // Set on each refresh, outside the check above, so the line follows a change of window size. A
  // window of 300 by 200 puts it centred at (150, 190).
  periodLabel->SetPosition(window.width / 2, window.height - PeriodBottomInset);
}

void UguiGoldShopView::PaintContentIslands(GoldShopWindow&) {
  for (int32_t k = 0; k < gridCells.Count(); ++k) gridCells.RowAt(k).PaintIslands();
  for (int32_t k = 0; k < saleCells.Count(); ++k) saleCells.RowAt(k).PaintIslands();
  for (int32_t k = 0; k < rankRows.Count(); ++k) rankRows.RowAt(k).PaintIslands();
}

// All children are placed relative to the cell's root, so moving the group moves the whole cell.
// The texts start empty and the slot and button unset; Refresh has to run before the cell shows an
// entry.
UguiGoldShopView::SaleCell::SaleCell(Node* parent)
    : root(UguiDraw::Group(parent, "saleCell", 0, 0)), frame(UguiPanelFrame::Create(root, "frame")) {
  name = UguiDraw::Text(root, "name", *GameFont::small, u"", NameX, NameY, UguiDraw::AlignLeft, NameColor);
  oldPrice = UguiDraw::Text(root, "oldPrice", *GameFont::small, u"", DetailX, OldPriceY, UguiDraw::AlignLeft,
                            WhiteColor);
  newPrice = UguiDraw::Text(root, "newPrice", *GameFont::small, u"", DetailX, NewPriceY, UguiDraw::AlignLeft,
                            WhiteColor);
  soldOut = UguiDraw::Text(root, "soldOut", *GameFont::regular, u"", DetailX, SoldOutY, UguiDraw::AlignLeft,
                           SoldOutColor);
  remaining = UguiDraw::Text(root, "remaining", *GameFont::small, u"", DetailX, RemainingY,
                             UguiDraw::AlignLeft, RemainingColor);
  slot = UguiItemSlot::Create(root, "slot");
  badge = UguiDraw::ClientIcon(root, "discountIcon", DiscountIconId, 0, DiscountIconX, DiscountIconY,
                               UguiDraw::AnchorTopLeft);
  discount = UguiDraw::Text(root, "discount", *GameFont::small, u"", DiscountTextX, DiscountTextY,
                            UguiDraw::AlignCenter, WhiteColor);
  buyButton = std::make_unique<UguiButtonWidget>(root);
}

// Defined here because the unique_ptr members need the complete widget types, which the header
// just declares.
UguiGoldShopView::SaleCell::~SaleCell() = default;

void UguiGoldShopView::SaleCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiGoldShopView::SaleCell::PaintIslands() {
  slot->PaintIslands();
}

void UguiGoldShopView::SaleCell::Refresh(int32_t cellX, int32_t cellY, int32_t cellWidth,
                                         const std::shared_ptr<Item>& item, bool selected, Button* button) {
  UguiDraw::MoveGroup(root, cellX, cellY);
  // The frame is a little smaller than the cell's share of the grid: 3 narrower than cellWidth and
  // 72 high in a 75 row step, which leaves a gap of 3 between neighbours.
  frame->Set(0, 0, cellWidth - FrameWidthTrim, FrameHeight, FrameFillIconId, FrameCornerIconId,
             FrameEdgeIconId);
  const auto templ = item ? item->GetItemTemplate() : nullptr;
  static const std::u16string noName;
  const std::u16string& templateName = templ ? templ->name : noName;
  // The raw template name is compared, not the shortened one, so capitalizing and truncating
  // happens just on a change. The flag makes the first refresh write the label even if the name is
  // empty.
  if (!nameApplied || templateName != appliedTemplateName) {
    nameApplied = true;
    appliedTemplateName = templateName;
    name->SetText(templateName.empty() ? std::u16string()
                                       : Utils::CapitalizeAndTruncate(templateName, NameLength));
  }
  const int32_t oldValue = item ? item->moneyOld : 0;
  const int32_t newValue = item ? item->GetBuyPrice() : 0;
  // A missing item counts as -1, which differs from 0 on purpose of the tests below: 0 shows the
  // sold-out text, 5 shows the remaining text, and a negative amount shows neither.
  const int32_t amount = item ? item->amountBuy : -1;
  RefreshTexts(oldValue, newValue, amount);
  UguiDraw::SetVisible(soldOut->Node(), amount == 0);
  UguiDraw::SetVisible(remaining->Node(), amount > 0);
  slot->Set(SlotX, SlotY, item, selected);
  UguiDraw::SetVisible(discount->Node(), oldValue != 0);
  // A negative amount still allows buying when there is an item; just 0 takes the button away. The
  // null test on the button also protects the dereference in the MirrorButton call.
  const bool withButton = item && amount != 0 && button != nullptr;
  UguiDraw::SetVisible(buyButton->Root(), withButton);
  if (withButton) MirrorButton(*buyButton, *button, cellX, cellY);
}

// Rebuilds the five texts of the cell together when a price, the amount or the labels changed, and
// counts the rebuild. Visibility is left to Refresh, which sets it on each call.
void UguiGoldShopView::SaleCell::RefreshTexts(int32_t oldValue, int32_t newValue, int32_t amount) {
  const auto& labels = Caption::saleItemLabels;
  // The table's address is compared before its contents. The address starts as null, so the first
  // call always builds; the comparison of contents catches labels that were changed in place.
  if (appliedLabels == &labels && appliedLabelValues == labels && oldValue == appliedOld &&
      newValue == appliedNew && amount == appliedAmount) {
    return;
  }
  appliedLabels = &labels;
  appliedLabelValues = labels;
  appliedOld = oldValue;
  appliedNew = newValue;
  appliedAmount = amount;
  ++textBuilds;
  static const std::u16string none;
  // A label table with fewer than four entries gives empty labels instead of reading past its end.
  // Entries 0 and 1 go before the old and the new price, 2 is the template for the remaining
  // amount, and 3 is the sold-out text.
  const auto label = [](size_t i) -> const std::u16string& {
    const auto& all = Caption::saleItemLabels;
    return i < all.size() ? all[i] : none;
  };
  oldPrice->SetText(label(0) + Utils::NumberFormat(oldValue));
  newPrice->SetText(label(1) + Utils::NumberFormat(newValue));
  soldOut->SetText(label(3));
  remaining->SetText(amount >= 1 ? Utils::ReplaceAll(label(2), TextUtils::FromUtf8(std::to_string(amount)))
                                 : std::u16string());
  // The new price goes first here, the reverse of this method's own parameter order.
  discount->SetText(GoldShopWindow::SaleDiscountText(newValue, oldValue));
}

UguiGoldShopView::RankRow::RankRow(Node* parent)
    : root(UguiDraw::Group(parent, "rankRow", 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      packageName(std::make_unique<UguiShopsShineText>(root, "name", GameFont::seagull)),
      rewardGroup(UguiDraw::Group(root, "rewards", 0, 0)) {
  price = UguiDraw::Text(root, "price", *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft, WhiteColor);
  buyButton = std::make_unique<UguiButtonWidget>(root);
}

UguiGoldShopView::RankRow::~RankRow() = default;

void UguiGoldShopView::RankRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Covers just the slots in use. The slot list never shrinks, so a row that went from 5 rewards to
// 3 still holds slots 3 and 4, hidden, and they are skipped.
void UguiGoldShopView::RankRow::PaintIslands() {
  for (int32_t j = 0; j < usedRewards; ++j) rewards[static_cast<size_t>(j)]->PaintIslands();
}

void UguiGoldShopView::RankRow::Refresh(const GoldShopWindow& window, int32_t rowY, int32_t packageIndex,
                                        const RankPackage& package, const std::shared_ptr<Item>& item,
                                        int32_t selectedReward, Button* button) {
  UguiDraw::MoveGroup(root, 0, rowY);
  // The frame begins at x = 125, leaving the left part to the package name. For a row 400 wide it
  // is 400 - 133 = 267 wide and ends at 392, 8 short of the row's edge.
  frame->Set(FrameX, 0, window.rankRowWidth - FrameWidthTrim, window.rankRowHeight - FrameHeightTrim,
             FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  // The colours and frame delays are indexed by package, so the range check keeps a package beyond
  // NamedPackageCount from reading past those tables. Such a row is shown without its name.
  const bool named = packageIndex >= 0 && packageIndex < NamedPackageCount;
  packageName->SetVisible(named);
  if (named) {
    const auto p = static_cast<size_t>(packageIndex);
    packageName->Set(&package.name, NameX, NameY, UguiDraw::AlignLeft,
                     static_cast<int32_t>(GoldShopWindow::RankNameColors[p]),
                     GoldShopWindow::RankNameFrameDelays[p], 0, 1);
  }
  RefreshRewards(package.items, selectedReward);
  const int32_t value = item ? item->GetBuyPrice() : 0;
  if (!priceApplied || value != appliedPrice || Caption::priceLabel != appliedPriceLabel) {
    priceApplied = true;
    appliedPrice = value;
    appliedPriceLabel = Caption::priceLabel;
    price->SetText(Caption::priceLabel + u" " + Utils::NumberFormat(value));
  }
  const bool withButton = button != nullptr;
  // Price and button appear together, since the price takes its position from the button and has
  // nowhere to go without one.
  UguiDraw::SetVisible(price->Node(), withButton);
  UguiDraw::SetVisible(buyButton->Root(), withButton);
  if (!withButton) return;
  // Converted from list to row coordinates like the button itself, then raised by 8. For a row at
  // y = 120 and a button at y = 150, the price is at 150 - 120 - 8 = 22. The x needs no conversion
  // because the row starts at 0.
  price->SetPosition(button->cx, button->cy - rowY + PriceOffsetY);
  MirrorButton(*buyButton, *button, 0, rowY);
}

void UguiGoldShopView::RankRow::RefreshRewards(const std::vector<std::shared_ptr<Item>>& items,
                                               int32_t selectedReward) {
  usedRewards = static_cast<int32_t>(items.size());
  // Slots are created on demand and kept for later refreshes. Names follow the index, from reward0
  // upwards.
  while (rewards.size() < items.size()) {
    rewards.push_back(UguiItemSlot::Create(rewardGroup, "reward" + std::to_string(rewards.size())));
  }
  for (size_t j = 0; j < rewards.size(); ++j) {
    const auto index = static_cast<int32_t>(j);
    const bool shown = index < usedRewards;
    rewards[j]->SetVisible(shown);
    // Items are read just for shown slots, because the slot list can be longer than the item list.
    // The third reward, index 2, is at x = 134 + 35 * 2 = 204.
    if (shown) rewards[j]->Set(RewardX + RewardSpacing * index, RewardY, items[j], index == selectedReward);
  }
}

}  // namespace Nuvero::Game
