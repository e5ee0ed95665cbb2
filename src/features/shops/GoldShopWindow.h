#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/EventInfo.h"
#include "features/shops/ShopTabGrid.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class TabBar;

// The tabs of the gold shop, in the order of its tab strip.
enum class GoldShopTab : int32_t {
  Gold = 0,
  LockedGold = 1,
  Rank = 2,
  Sale = 3,
  LucDao = 4,
};

// The gold shop: items for gold, items for locked gold, the rank deal packages, the timed sale and
// the six-paths shop. Each tab is asked for the first time it is chosen and filled once from the
// server's page; made on a screen, the shop fills its first tab from the page just read. The rank
// packages are bought at once, everything else through the buy dialog.
class GoldShopWindow : public FeatureWindow, public ShopTabGrid {
 public:
  static constexpr int32_t TabCount = 5;
  static constexpr int32_t RankTab = static_cast<int32_t>(GoldShopTab::Rank);
  static constexpr int32_t SaleTab = static_cast<int32_t>(GoldShopTab::Sale);
  // The page (function id) of each tab.
  static constexpr std::array<int32_t, TabCount> TabFunctionIds{6, 7, 39, 40, 105};
  // The buy dialog's shop id on the sale tab (one at a time) and on the others.
  static constexpr int8_t SaleShopId = 40;
  static constexpr int8_t GoldShopId = 6;
  // Action ids of the shop.
  static constexpr int32_t TabStripAction = 1001;
  static constexpr int32_t GridAction = 1002;
  static constexpr int32_t FirstBuyAction = 2000;
  static constexpr int32_t FirstSlotAction = 3000;
  static constexpr int32_t TabWidth = 62;
  static constexpr int32_t TabStripHeight = 25;
  // The first packages have a shining name, each in its colour and speed.
  static constexpr int32_t NamedPackageCount = 15;
  static constexpr std::array<uint32_t, NamedPackageCount> RankNameColors{
      0xFFD0D9DEu, 0xFFADC258u, 0xFF028E7Fu, 0xFFFF6C00u, 0xFFCC00FFu, 0xFFE90375u, 0xFFFF0000u, 0xFF00A8FFu,
      0xFF00FFA2u, 0xFFF6FF00u, 0xFFF6FF00u, 0xFFF6FF00u, 0xFFF6FF00u, 0xFFF6FF00u, 0xFFF6FF00u};
  static constexpr std::array<int32_t, NamedPackageCount> RankNameFrameDelays{5, 5, 5, 4, 5, 4, 4, 3,
                                                                              3, 3, 3, 3, 3, 3, 3};

  explicit GoldShopWindow(MainScreen* ownerScreen);

  // The buy dialog's shop id for the selected tab.
  int8_t ShopId() const;
  // Fills one tab from GameScreen.shopItems, unless the selected tab already holds items; the
  // rank packages' rewards and bought flags are read on tab 2 only.
  void LoadTabItems(int32_t tabIndex, const std::vector<std::vector<std::shared_ptr<Item>>>& rankRewards,
                    const std::vector<bool>& rankBoughtFlags);
  // Asks for the selected tab's page unless that tab is filled; clears the selections.
  void RequestSelectedTabItems();
  // Hides for good the buy buttons of sold-out sale items in the rows the grid shows.
  void RunFrameLogic();
  // A purchase answer: the button of the last direct rank purchase, if any, can no longer be used.
  void DisablePendingBuyButton();

  // "-30%" for a price of 70 that was 100; empty when nothing was taken off.
  static std::u16string SaleDiscountText(int64_t price, int64_t oldPrice);
  // "Bắt đầu …" and "Kết thúc …" for the known (not negative) times, joined by " - ".
  static std::u16string SalePeriodText(int64_t startMillis, int64_t endMillis);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  int32_t SelectedTab() const;
  bool IsSelectedTabLoading() const { return IsTabLoading(SelectedTab()); }
  std::shared_ptr<GridView> SelectedGrid() const;
  const std::vector<std::shared_ptr<Item>>& SelectedItems() const;
  const std::vector<std::shared_ptr<Button>>& SelectedBuyButtons() const;
  int32_t SelectedItemIndex() const { return selectedItemIndex; }
  int32_t SelectedRewardIndex() const { return selectedRewardIndex; }
  int32_t CellWidth() const { return cellWidth; }
  int32_t CellHeight() const { return cellHeight; }
  int32_t RankRowWidth() const { return rankRowWidth; }
  int32_t RankRowHeight() const { return rankRowHeight; }

  std::shared_ptr<TabBar> tabBar;
  std::vector<RankPackage> rankPackages;
  int32_t cellWidth = 102;
  int32_t cellHeight = 50;
  int32_t rankRowWidth = 0;
  int32_t rankRowHeight = 50;
  int32_t selectedItemIndex = -1;
  int32_t buyItemIndex = -1;
  int32_t selectedRewardIndex = -1;
  std::shared_ptr<Button> pendingBuyButton;
  int64_t saleStartTime = -1;
  int64_t saleEndTime = -1;

 private:
  void OpenItemInfo(int32_t k, int32_t rewardIndex);
  void Buy(int32_t k);
  void PaintItemCells(Graphics& g);
  void PaintRankPackages(Graphics& g);
  void PaintRankRows(Graphics& g, const GridView& grid);
  void PaintGridScrollBar(Graphics& g, GridView& grid, int32_t offsetX);
  void PaintSaleCells(Graphics& g);
};

}  // namespace Nuvero::Game
