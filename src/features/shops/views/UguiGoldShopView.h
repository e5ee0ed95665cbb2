/*
 * Declares a view that mirrors the gold shop window, with two nested types for the entries that
 * need their own layout: SaleCell for the timed sale and RankRow for the rank packages. The view
 * holds one pool for each kind of entry and passes window data down through Refresh calls. The
 * applied fields in the view, the cells and the rows hold the values last written to labels, and
 * they must change together with those labels, or a text goes stale. Labels and nodes are plain
 * pointers obtained while building, while widgets with their own class are held by unique_ptr.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shops/GoldShopWindow.h"
#include "features/shops/views/UguiShopsItemCell.h"
#include "features/shops/views/UguiShopsRowPool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// Forward declarations are enough because the members are pointers; this is also why the
// constructors and destructors that deal with them are defined in the .cpp file.
class Button;
class GridView;
class Item;
class UguiButtonWidget;
class UguiIcon;
class UguiItemSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;
class UguiScrollBar;
class UguiShopsShineText;
class UguiTabBar;

// The gold shop as the window paints it: the tab strip, the grid cells of the item tabs, the
// sale cells with their period line (or the shining notice when nothing is on sale) and the rank
// package rows. The sold-out buttons are hidden by the window's own frame logic.
class UguiGoldShopView : public UguiWindowView<GoldShopWindow> {
 public:
  // Taken from the window so that the view's tab tests cannot drift from the window's own
  // numbering.
  static constexpr int32_t RankTab = GoldShopWindow::RankTab;
  static constexpr int32_t SaleTab = GoldShopWindow::SaleTab;
  static constexpr int32_t GridNameLength = 30;
  // Horizontal scroll bar offset for the item tabs and also for the sale tab; the rank tab has its
  // own below.
  static constexpr int32_t GridScrollBarOffsetX = -10;
  static constexpr int32_t RankScrollBarOffsetX = -15;
  static constexpr int32_t ScrollBarOffsetY = -12;
  // Distance of the period line from the bottom of the window, subtracted from the window height.
  static constexpr int32_t PeriodBottomInset = 10;
  static constexpr int32_t NoDiscountOffsetY = 10;
  // The cast keeps the bit pattern of a colour whose top byte is FF, a value too large for a
  // positive int32_t.
  static constexpr int32_t YellowColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t NoDiscountFrameDelay = 2;
  static constexpr int32_t NoDiscountShineOffsetY = 1;
  static constexpr int32_t NoDiscountShineLength = 3;
  // Vertical step between sale rows. It is SaleCell::FrameHeight plus a gap of 3, so a taller
  // frame needs a larger step here to keep rows from overlapping.
  static constexpr int32_t SaleRowHeight = 75;

  // One item of the timed sale.
  class SaleCell {
   public:
    using Node = Engine::Platform::RetainedNode;
    static constexpr int32_t FrameFillIconId = -22;
    static constexpr int32_t FrameCornerIconId = 55;
    static constexpr int32_t FrameEdgeIconId = 56;
    static constexpr int32_t FrameHeight = 72;
    // Subtracted from the cell width, so neighbouring frames in a row do not touch.
    static constexpr int32_t FrameWidthTrim = 3;
    static constexpr int32_t NameLength = 30;
    static constexpr int32_t NameX = 5;
    static constexpr int32_t NameY = 8;
    static constexpr int32_t NameColor = static_cast<int32_t>(0xFFFFE6A8u);
    // Shared left edge of the two prices, the sold-out text and the remaining text, to the right
    // of the slot.
    static constexpr int32_t DetailX = 38;
    static constexpr int32_t OldPriceY = 19;
    static constexpr int32_t NewPriceY = 28;
    // Close to RemainingY, so the two texts would overlap; this works because one needs an amount
    // of 0 and the other an amount above 0.
    static constexpr int32_t SoldOutY = 39;
    static constexpr int32_t RemainingY = 37;
    static constexpr int32_t SoldOutColor = static_cast<int32_t>(0xFFFF0000u);
    static constexpr int32_t RemainingColor = static_cast<int32_t>(0xFF00FFFFu);
    static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
    static constexpr int32_t SlotX = 5;
    static constexpr int32_t SlotY = 15;
    static constexpr int32_t DiscountIconId = 757;
    static constexpr int32_t DiscountIconX = 9;
    static constexpr int32_t DiscountIconY = 43;
    static constexpr int32_t DiscountTextX = 18;
    static constexpr int32_t DiscountTextY = 52;

    explicit SaleCell(Node* parent);
    ~SaleCell();
    // Not copyable, because a copy would point at the same nodes and both would write to them.
    SaleCell(const SaleCell&) = delete;
    SaleCell& operator=(const SaleCell&) = delete;

    void SetVisible(bool visible);
    void PaintIslands();
    // cellX and cellY are the cell's corner in the scrolled content. The item and the button may
    // each be null; the cell then shows empty or zero values and no button.
    void Refresh(int32_t cellX, int32_t cellY, int32_t cellWidth, const std::shared_ptr<Item>& item,
                 bool selected, Button* button);
    // Called by Refresh with values already taken from the item, so it never sees a null item.
    void RefreshTexts(int32_t oldValue, int32_t newValue, int32_t amount);

    Node* Root() const { return root; }
    UguiLabel* Name() const { return name; }
    UguiLabel* OldPrice() const { return oldPrice; }
    UguiLabel* NewPrice() const { return newPrice; }
    UguiLabel* SoldOut() const { return soldOut; }
    UguiLabel* Remaining() const { return remaining; }
    UguiLabel* Discount() const { return discount; }
    UguiIcon* Badge() const { return badge; }
    UguiItemSlot* Slot() const { return slot.get(); }
    UguiButtonWidget* BuyButton() const { return buyButton.get(); }
    // How many times the price, stock and discount texts were built.
    int32_t TextBuilds() const { return textBuilds; }

   private:
    // Declared first because members are initialized in declaration order and the frame is created
    // under this node.
    Node* root;
    std::unique_ptr<UguiPanelFrame> frame;
    UguiLabel* name = nullptr;
    UguiLabel* oldPrice = nullptr;
    UguiLabel* newPrice = nullptr;
    UguiLabel* soldOut = nullptr;
    UguiLabel* remaining = nullptr;
    std::unique_ptr<UguiItemSlot> slot;
    UguiIcon* badge = nullptr;
    UguiLabel* discount = nullptr;
    std::unique_ptr<UguiButtonWidget> buyButton;
    // Tells "nothing written yet" apart from "an empty name was written", which
    // appliedTemplateName alone cannot do.
    bool nameApplied = false;
    std::u16string appliedTemplateName;
    int32_t appliedOld = INT_MIN;
    int32_t appliedNew = INT_MIN;
    int32_t appliedAmount = INT_MIN;
    // Address of the label table last used, kept just for comparison; the contents are copied into
    // the next field so that changes made in place are noticed.
    const std::vector<std::u16string>* appliedLabels = nullptr;
    std::vector<std::u16string> appliedLabelValues;
    std::u16string remainingText;
    int32_t textBuilds = 0;
  };

  // One rank package: its shining name, its rewards, its price and its buy button.
  class RankRow {
   public:
    using Node = Engine::Platform::RetainedNode;
    static constexpr int32_t FrameFillIconId = -22;
    static constexpr int32_t FrameCornerIconId = 55;
    static constexpr int32_t FrameEdgeIconId = 56;
    static constexpr int32_t FrameX = 125;
    // Covers the 125 taken by FrameX plus a margin of 8 at the right.
    static constexpr int32_t FrameWidthTrim = 133;
    static constexpr int32_t FrameHeightTrim = 3;
    static constexpr int32_t NameX = 10;
    static constexpr int32_t NameY = 25;
    // The first reward sits 9 inside the frame's left edge, and the next ones follow at steps of
    // RewardSpacing.
    static constexpr int32_t RewardX = 134;
    static constexpr int32_t RewardSpacing = 35;
    static constexpr int32_t RewardY = 10;
    static constexpr int32_t PriceOffsetY = -8;
    static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
    static constexpr int32_t NamedPackageCount = GoldShopWindow::NamedPackageCount;

    explicit RankRow(Node* parent);
    ~RankRow();
    RankRow(const RankRow&) = delete;
    RankRow& operator=(const RankRow&) = delete;

    void SetVisible(bool visible);
    void PaintIslands();
    // rowY is the row's top in the scrolled content. packageIndex selects the name's colour and
    // shine timing, and selectedReward is -1 when no reward of this package is selected.
    void Refresh(const GoldShopWindow& window, int32_t rowY, int32_t packageIndex, const RankPackage& package,
                 const std::shared_ptr<Item>& item, int32_t selectedReward, Button* button);
    // The size of the list sets usedRewards, which PaintIslands relies on, so this has to run
    // before painting.
    void RefreshRewards(const std::vector<std::shared_ptr<Item>>& items, int32_t selectedReward);

    Node* Root() const { return root; }
    UguiShopsShineText* PackageName() const { return packageName.get(); }
    UguiLabel* Price() const { return price; }
    UguiButtonWidget* BuyButton() const { return buyButton.get(); }
    int32_t UsedRewards() const { return usedRewards; }
    // Null past the slots created so far. An index at or above UsedRewards() can still give a
    // slot, but a hidden one left from a longer list.
    UguiItemSlot* Reward(size_t j) const { return j < rewards.size() ? rewards[j].get() : nullptr; }

   private:
    // Has to stay ahead of frame, packageName and rewardGroup, which are all created under it in
    // the initializer list.
    Node* root;
    std::unique_ptr<UguiPanelFrame> frame;
    std::unique_ptr<UguiShopsShineText> packageName;
    Node* rewardGroup;
    // Grows to the longest reward list this row has shown and is not cut back; the first
    // usedRewards entries are the live ones.
    std::vector<std::unique_ptr<UguiItemSlot>> rewards;
    UguiLabel* price = nullptr;
    std::unique_ptr<UguiButtonWidget> buyButton;
    int32_t usedRewards = 0;
    int32_t appliedPrice = INT_MIN;
    std::u16string appliedPriceLabel;
    // Makes the first refresh write the price whatever its value is, even one equal to the
    // starting appliedPrice.
    bool priceApplied = false;
  };

  UguiGoldShopView();
  ~UguiGoldShopView() override;

  std::string ViewName() const override { return "Nuvero Gold Shop"; }

  UguiTabBar* Tabs() const { return tabBar.get(); }
  UguiLabel* PeriodLabel() const { return periodLabel; }
  UguiShopsShineText* NoDiscountLabel() const { return noDiscountLabel.get(); }
  UguiScrollArea* ItemArea() const { return itemArea.get(); }
  UguiScrollBar* ScrollBar() const { return scrollBar.get(); }
  UguiShopsRowPool<UguiShopsItemCell>& GridCells() { return gridCells; }
  UguiShopsRowPool<SaleCell>& SaleCells() { return saleCells; }
  UguiShopsRowPool<RankRow>& RankRows() { return rankRows; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(GoldShopWindow& window) override;
  void RefreshContent(GoldShopWindow& window) override;
  // Hands the frame step to the window, so the shop's own logic runs there and the view just reads
  // the result.
  void RunFrameLogic(GoldShopWindow& window) override { window.RunFrameLogic(); }
  void PaintContentIslands(GoldShopWindow& window) override;

 private:
  void AddGridCells(const GoldShopWindow& window, const GridView& grid);
  void AddSaleCells(const GoldShopWindow& window, const GridView& grid);
  void AddRankRows(const GoldShopWindow& window, const GridView& grid);
  void RefreshPeriod(const GoldShopWindow& window);

  // Null until BuildContent has run, as are the other widgets and labels of the view; the
  // accessors above return null before that.
  std::unique_ptr<UguiTabBar> tabBar;
  UguiLabel* periodLabel = nullptr;
  std::unique_ptr<UguiShopsShineText> noDiscountLabel;
  std::unique_ptr<UguiScrollArea> itemArea;
  std::unique_ptr<UguiScrollBar> scrollBar;
  UguiShopsRowPool<UguiShopsItemCell> gridCells;
  UguiShopsRowPool<SaleCell> saleCells;
  UguiShopsRowPool<RankRow> rankRows;
  // While false, the next RefreshPeriod writes the label without regard to the remembered times
  // and prefixes. BuildContent clears it whenever the label is created anew.
  bool periodApplied = false;
  int64_t appliedStart = INT64_MIN;
  int64_t appliedEnd = INT64_MIN;
  std::u16string appliedStartPrefix;
  std::u16string appliedEndPrefix;
};

}  // namespace Nuvero::Game
