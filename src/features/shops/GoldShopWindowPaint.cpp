// The gold shop's painting: the item grids, the rank package rows and the sale cells with their
// period line.
#include <exception>
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/shops/GoldShopWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t SoldOutColor = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t RemainingColor = static_cast<int32_t>(0xFF00FFFFu);
constexpr int32_t DiscountIconId = 757;
constexpr int32_t ScrollBarOffsetY = -12;
constexpr int32_t GridScrollBarOffsetX = -10;
constexpr int32_t RankScrollBarOffsetX = -15;

}  // namespace

void GoldShopWindow::Paint(Graphics& g) {
  // Runs before the cells are drawn, so a sold-out item's button is already hidden in the frame
  // that first shows its row.
  RunFrameLogic();
  PaintWindowFrame(g, cx, cy, width, height, Caption::shop, 2, false);
  if (!tabBar) return;
  tabBar->Paint(g);
  // While the page is awaited only the frame and the tab strip are drawn; the tab's items and
  // layout are not touched.
  if (IsSelectedTabLoading()) return;
  switch (SelectedTab()) {
    case RankTab:
      PaintRankPackages(g);
      break;
    case SaleTab:
      PaintSaleCells(g);
      break;
    default:
      // The gold, locked gold and six-paths tabs share the plain grid.
      PaintItemCells(g);
      break;
  }
}

void GoldShopWindow::PaintItemCells(Graphics& g) {
  const auto grid = SelectedGrid();
  if (!grid) return;
  PaintTab(g, *this, SelectedTab(), selectedItemIndex);
  PaintGridScrollBar(g, *grid, GridScrollBarOffsetX);
}

void GoldShopWindow::PaintGridScrollBar(Graphics& g, GridView& grid, int32_t offsetX) {
  // The bar is placed from the window's corner, not from the scrolled content, so the origin is
  // set again after the cells are drawn.
  TranslateTo(g, GetScreenX(), GetScreenY());
  grid.PaintScrollBar(g, offsetX, ScrollBarOffsetY);
}

void GoldShopWindow::PaintRankPackages(Graphics& g) {
  const auto grid = SelectedGrid();
  if (!grid) return;
  BeginScrollView(g, *grid);
  // An exception is caught inside the scroll view so that EndScrollView still runs and the view's
  // drawing state does not reach what is painted next. The rows after the failing one are missing
  // for that frame.
  try {
    PaintRankRows(g, *grid);
  } catch (const std::exception& error) {
    Utils::Println(error, "GoldShopWindow.PaintRankPackages");
  }
  EndScrollView(g);
  PaintGridScrollBar(g, *grid, RankScrollBarOffsetX);
}

void GoldShopWindow::PaintRankRows(Graphics& g, const GridView& grid) {
  const auto& items = SelectedItems();
  const auto& buttons = SelectedBuyButtons();
  for (size_t k = 0; k < items.size() && k < buttons.size(); ++k) {
    const auto row = static_cast<int32_t>(k);
    // Each package takes a whole row, so the item index is the row index and no column is worked
    // out.
    if (!grid.IsItemVisible(row)) continue;
    const int32_t y = row * rankRowHeight;
    // The first 125 pixels are left for the package name. With a rankRowWidth of 310 the frame is
    // 177 wide and ends at 302.
    PaintFrame(g, 125, y, rankRowWidth - 133, rankRowHeight - 3, CellFrameFillIconId, CellFrameCornerIconId,
               CellFrameEdgeIconId);
    // Null when there are more items than packages; the row then keeps its frame, empty slots and
    // button but has no name.
    const RankPackage* package = k < rankPackages.size() ? &rankPackages[k] : nullptr;
    // Guards the colour and delay arrays, which have one entry for each named package: row 14 is
    // the last with a name.
    if (package && row < NamedPackageCount) {
      GameFont::DrawShineString(GameFont::seagull, g, package->name, 10, y + 25, 0,
                                static_cast<int32_t>(RankNameColors[k]), RankNameFrameDelays[k], 0);
    }
    // Three slots are drawn at x 134, 169 and 204 even when there are fewer rewards, the spare
    // ones with a null item. A reward past the third is not drawn.
    for (int32_t j = 0; j < 3; ++j) {
      const auto reward = package && static_cast<size_t>(j) < package->items.size()
                              ? package->items[static_cast<size_t>(j)]
                              : nullptr;
      // Both indexes must match, since the selected row alone would light all three slots.
      SizedEntity::PaintItemSlotAlt(g, 134 + 35 * j, y + 10, reward,
                                    row == selectedItemIndex && j == selectedRewardIndex);
    }
    auto& button = *buttons[k];
    // The price and the button are drawn from the button's own corner, the price 8 pixels above
    // it. The shift has to be undone exactly, or the following rows would drift.
    g.Translate(button.cx, button.cy);
    if (items[k]) {
      GameFont::DrawString(GameFont::regular, g,
                           Caption::priceLabel + u" " + Utils::NumberFormat(items[k]->GetBuyPrice()), 0, -8,
                           0, White);
    }
    button.Paint(g);
    g.Translate(-button.cx, -button.cy);
  }
}

void GoldShopWindow::PaintSaleCells(Graphics& g) {
  const auto& items = SelectedItems();
  // An empty list is a normal state of this tab: the notice replaces the cells, the period line
  // and the scroll bar.
  if (items.empty()) {
    TranslateTo(g, GetScreenX(), GetScreenY());
    GameFont::DrawShineString(GameFont::large, g, Caption::noDiscountEvent, width / 2, height / 2 + 10, 2,
                              Yellow, 2, 1, 0, 3);
    return;
  }
  const auto grid = SelectedGrid();
  if (!grid) return;
  TranslateTo(g, GetScreenX(), GetScreenY());
  // Drawn before the scroll view begins, so the period stays at the bottom of the window while the
  // cells scroll.
  GameFont::DrawString(GameFont::regular, g, SalePeriodText(saleStartTime, saleEndTime), width / 2,
                       height - 10, 2, Yellow);
  const auto& buttons = SelectedBuyButtons();
  const ShopCellLayout& shape = tabLayouts[static_cast<size_t>(SaleTab)];
  const auto& labels = Caption::saleItemLabels;
  BeginScrollView(g, *grid);
  for (size_t k = 0; k < items.size() && k < buttons.size(); ++k) {
    const auto index = static_cast<int32_t>(k);
    // Cells run left to right, then down: with 3 columns, index 7 is row 2, column 1.
    const int32_t row = index / shape.columns, column = index % shape.columns;
    if (!grid->IsItemVisible(row)) continue;
    const int32_t x = column * shape.cellWidth, y = row * shape.cellHeight;
    PaintFrame(g, x, y, shape.frameWidth, shape.frameHeight, CellFrameFillIconId, CellFrameCornerIconId,
               CellFrameEdgeIconId);
    const auto& item = items[k];
    // A null item leaves an empty frame, so the cells after it keep their places.
    if (!item) continue;
    if (const auto templ = item->GetItemTemplate(); templ && !templ->name.empty()) {
      GameFont::DrawString(GameFont::small, g, Utils::CapitalizeAndTruncate(templ->name, shape.nameLength),
                           x + 5, y + 8, 0, NameColor);
    }
    // Covers the indexes 0 to 3 used below. With fewer labels the prices and the stock line are
    // left out, but the slot, discount and button are still drawn.
    if (labels.size() >= 4) {
      GameFont::DrawString(GameFont::small, g, labels[0] + Utils::NumberFormat(item->moneyOld), x + 38,
                           y + 19, 0, White);
      GameFont::DrawString(GameFont::small, g, labels[1] + Utils::NumberFormat(item->GetBuyPrice()), x + 38,
                           y + 28, 0, White);
      // Zero shows the sold-out label and a positive amount the remaining count; a negative amount
      // shows neither line.
      if (item->amountBuy == 0) {
        GameFont::DrawString(GameFont::regular, g, labels[3], x + 38, y + 39, 0, SoldOutColor);
      } else if (item->amountBuy > 0) {
        GameFont::DrawString(
            GameFont::small, g,
            Utils::ReplaceAll(labels[2], TextUtils::FromUtf8(std::to_string(item->amountBuy))), x + 38,
            y + 37, 0, RemainingColor);
      }
    }
    SizedEntity::PaintItemSlotAlt(g, x + 5, y + 15, item, index == selectedItemIndex);
    IconManager::DrawClientIcon(g, DiscountIconId, 0, x + 9, y + 43, 20);
    const auto discount = SaleDiscountText(item->GetBuyPrice(), item->moneyOld);
    // The icon above is drawn for each item, the percentage only when SaleDiscountText finds a
    // reduction: 70 against 100 gives "-30%".
    if (!discount.empty()) GameFont::DrawString(GameFont::small, g, discount, x + 18, y + 52, 2, White);
    // A sold-out item gets no button, and the amount is tested here as well, so this does not
    // depend on the hiding done by RunFrameLogic.
    if (item->amountBuy != 0 && !buttons[k]->isHidden) {
      auto& button = *buttons[k];
      g.Translate(button.cx, button.cy);
      button.Paint(g);
      g.Translate(-button.cx, -button.cy);
    }
  }
  EndScrollView(g);
  // Comes after EndScrollView because the bar belongs to the window and must not move with the
  // cells.
  PaintGridScrollBar(g, *grid, GridScrollBarOffsetX);
}

}  // namespace Nuvero::Game
