/*
 * Holds the market page's nodes, the values last written to them and the offsets, colours and icon
 * ids that place them. Build fills the node pointers and the row pool, so it precedes Refresh,
 * which passes its work on to RefreshPageNumber, AddRows and RefreshSellInfo. Widgets are owned
 * through unique_ptr, while groups and labels are plain pointers that neither class deletes. The
 * applied fields link one refresh to the next: a text is rewritten only when its value no longer
 * matches.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "features/shops/MarketWindow.h"
#include "features/shops/views/UguiShopsRowPool.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// Forward declarations are enough for the pointers and references below, but the unique_ptr
// members then need both destructors defined where the widget types are complete.
class Button;
class MarketListing;
class ScrollView;
class UguiButtonWidget;
class UguiCurrencyIcon;
class UguiItemSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;
class UguiTabBar;

// The market tab of the market window: the inner buy / sell strip, the filter panel, the column
// headers over the bound list, one pooled row per visible listing, the search labels on the buy
// side and the sell slot with its fee on the sell side. Texts change only when what they show does.
class UguiMarketPage : public UguiTabPage<MarketWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t MarketTabIndex = 0;
  // Compared with the window's GetMarketTab. A value that is neither of these two shows neither
  // the search labels nor the sell details.
  static constexpr int32_t BuyTab = 0;
  static constexpr int32_t SellTab = 1;
  static constexpr int32_t PanelX = 1;
  // Added to the content top, while PanelHeightExtra is added to the height left below it: with a
  // content top of 30 and a content height of 200, the panel starts at 52 and is 200 - 30 + 10 =
  // 180 high.
  static constexpr int32_t PanelTopOffset = 22;
  static constexpr int32_t PanelWidth = 100;
  static constexpr int32_t PanelHeightExtra = 10;
  static constexpr int32_t PanelFillIconId = 4;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  // Measured from the list view's position, like the other header offsets; the negative value puts
  // the titles above that point.
  static constexpr int32_t HeaderY = -10;
  static constexpr int32_t FirstHeaderX = 5;
  static constexpr int32_t TimeHeaderX = 114;
  static constexpr int32_t BuyHeaderX = 166;
  static constexpr int32_t PageNumberX = 103;
  static constexpr int32_t PageNumberY = 146;
  static constexpr int32_t LabelX = 6;
  // Origin of the search and sell groups. Their label offsets add to it, so a label at LabelX
  // stands at 4 + 6 = 10 on the page.
  static constexpr int32_t InfoX = 4;
  static constexpr int32_t SearchY = 35;
  static constexpr int32_t SortY = 72;
  static constexpr int32_t SellPriceY = 67;
  static constexpr int32_t TimeLabelY = 127;
  static constexpr int32_t FeeY = 167;
  static constexpr int32_t DeductedY = 179;
  static constexpr int32_t AfterSaleY = 191;
  // Shared by the fee text and its icon; the icon also receives the text itself.
  static constexpr int32_t FeeValueX = 26;
  // The literal is above the int32_t maximum, so the cast is explicit and the stored value is
  // negative.
  static constexpr int32_t LabelColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t PaleColor = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t SilverCurrency = 0;

  // One listing: its frame, the item, the seller, the price, the two time lines and the mirror of
  // the row's buy button.
  class ListingRow {
   public:
    static constexpr int32_t FrameFillIconId = -13;
    static constexpr int32_t FrameCornerIconId = 84;
    static constexpr int32_t FrameEdgeIconId = 5;
    static constexpr int32_t FrameInset = 1;
    static constexpr int32_t FrameX = 2;
    // Taken off the view's width; as twice FrameX, it leaves equal margins: a view 160 wide gives
    // a frame from 2 to 158.
    static constexpr int32_t FrameWidthTrim = 4;
    static constexpr int32_t SlotX = 5;
    static constexpr int32_t SlotY = 2;
    static constexpr int32_t TextX = 38;
    static constexpr int32_t SellerY = 10;
    static constexpr int32_t PriceY = 23;
    static constexpr int32_t TimeX = 137;
    static constexpr int32_t FirstTimeY = 9;
    static constexpr int32_t SecondTimeY = 21;
    // Exactly 60 seconds still shows a time; anything lower, negative values included, shows the
    // nearly-expired words.
    static constexpr int32_t MinimumRemainingSeconds = 60;
    static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
    static constexpr int32_t PriceColor = static_cast<int32_t>(0xFFD0D9DEu);
    static constexpr int32_t TimeColor = static_cast<int32_t>(0xFFFFE6A8u);

    explicit ListingRow(Node* parent);
    ~ListingRow();
    // A copy would hold the same label and node pointers, and two rows would then write to one set
    // of nodes.
    ListingRow(const ListingRow&) = delete;
    ListingRow& operator=(const ListingRow&) = delete;

    // Row `row` of `view` showing `listing`; `button` is the row's legacy buy button (null: none).
    void Refresh(const ScrollView& view, int32_t row, const MarketListing& listing, bool selected,
                 Button* button);
    // Takes the seconds left, not a point in time.
    void RefreshTime(int32_t remaining);
    void SetVisible(bool visible);
    void PaintIslands();

    Node* Root() const { return root; }
    UguiPanelFrame* Frame() const { return frame.get(); }
    UguiItemSlot* Slot() const { return slot.get(); }
    UguiLabel* Seller() const { return seller; }
    UguiLabel* Price() const { return price; }
    UguiLabel* FirstTime() const { return firstTime; }
    UguiLabel* SecondTime() const { return secondTime; }
    UguiButtonWidget* BuyButton() const { return buyButton.get(); }
    // How many times the price and the time lines were written.
    int32_t PriceWrites() const { return priceWrites; }
    int32_t TimeWrites() const { return timeWrites; }

   private:
    // Must stay the first member: members are initialised in declaration order, and the ones after
    // it are created under root.
    Node* root;
    std::unique_ptr<UguiPanelFrame> frame;
    std::unique_ptr<UguiItemSlot> slot;
    UguiLabel* seller;
    UguiLabel* price;
    UguiLabel* firstTime;
    UguiLabel* secondTime;
    std::unique_ptr<UguiButtonWidget> buyButton;
    // INT_MIN stands for nothing written yet, so the first ordinary price differs from it and is
    // written.
    int32_t appliedPrice = INT_MIN;
    std::u16string appliedPriceLabel;
    std::u16string priceText;
    // Holds seconds left, not the expiry time, so the lines are written again as the countdown
    // moves on.
    int32_t appliedRemaining = INT_MIN;
    int32_t priceWrites = 0;
    int32_t timeWrites = 0;
  };

  UguiMarketPage();
  ~UguiMarketPage() override;

  void Build(Node* page) override;
  void Refresh(MarketWindow& window) override;
  void PaintIslands(MarketWindow& window) override;
  void RefreshPageNumber(const MarketWindow& window, int32_t marketTab);
  // Has to run between the pool's Begin and End. It takes no row when the window has no current
  // listings or no current buttons.
  void AddRows(MarketWindow& window, const ScrollView& view);
  // The window's own sell slot may be missing; the slot is then not placed, but the labels and the
  // fee are still refreshed.
  void RefreshSellInfo(const MarketWindow& window, int32_t contentTop);

  UguiTabBar* MarketBar() const { return marketBar.get(); }
  UguiPanelFrame* LeftPanel() const { return leftPanel.get(); }
  Node* HeaderGroup() const { return headerGroup; }
  UguiLabel* FirstHeader() const { return firstHeader; }
  UguiLabel* PageNumber() const { return pageNumber; }
  UguiScrollArea* ListArea() const { return listArea.get(); }
  UguiShopsRowPool<ListingRow>& Rows() { return rows; }
  Node* BuyInfo() const { return buyInfo; }
  UguiItemSlot* SellSlot() const { return sellSlot.get(); }
  Node* SellInfo() const { return sellInfo; }
  UguiLabel* FeeValue() const { return feeValue; }
  UguiCurrencyIcon* FeeIcon() const { return feeIcon.get(); }

 private:
  std::unique_ptr<UguiTabBar> marketBar;
  std::unique_ptr<UguiPanelFrame> leftPanel;
  Node* headerGroup = nullptr;
  UguiLabel* firstHeader = nullptr;
  UguiLabel* pageNumber = nullptr;
  std::unique_ptr<UguiScrollArea> listArea;
  // Gets its row factory and visibility callback in Build, since the rows need the scroll area's
  // content node as parent.
  UguiShopsRowPool<ListingRow> rows;
  Node* buyInfo = nullptr;
  std::unique_ptr<UguiItemSlot> sellSlot;
  Node* sellInfo = nullptr;
  UguiLabel* feeValue = nullptr;
  std::unique_ptr<UguiCurrencyIcon> feeIcon;
  // Compared with the zero-based page, not with the number shown. Build sets it back to INT_MIN,
  // as it does appliedFee.
  int32_t appliedPage = INT_MIN;
  int32_t appliedFee = INT_MIN;
  std::u16string feeText;
};

}  // namespace Nuvero::Game
