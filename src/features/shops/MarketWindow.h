#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class ComboBox;
class CurrencyTextBox;
class MarketListing;
class NestedScrollView;
class RadioButton;
class RadioGroup;
class TabBar;

// The player market: listings to buy, the player's own listings with the sell form, and the bag
// filtered to what can be sold (unlocked items that never expire). The market tab carries an inner
// strip of two tabs: "Mua vào" (the buy list) and "Bán ra" (the own listings and the sell form).
class MarketWindow : public BagTabWindow {
 public:
  // What the last tap picked: a row's buy button, a row's item, the sell slot.
  static constexpr int32_t ClickBuyListing = 1;
  static constexpr int32_t ClickBuyListingAlt = 2;
  static constexpr int32_t ClickOwnListing = 3;

  // Action ids of the market tab.
  static constexpr int32_t FilterAction = 1000;
  static constexpr int32_t InnerTabsAction = 1001;
  static constexpr int32_t SellSlotAction = 1002;
  static constexpr int32_t ListAction = 1003;
  static constexpr int32_t SellAction = 1010;
  static constexpr int32_t FirstPageAction = 1011;
  static constexpr int32_t PreviousPageAction = 1012;
  static constexpr int32_t NextPageAction = 1013;
  static constexpr int32_t LastPageAction = 1014;
  static constexpr int32_t DurationAction = 200;
  static constexpr int32_t ConfirmBuyAction = 2000;
  static constexpr int32_t ConfirmAdvertiseAction = 2010;
  static constexpr int32_t FirstRowButtonAction = 7000;
  static constexpr int32_t FirstRowItemAction = 8000;
  static constexpr int32_t MaxRowItems = 1000;
  // The page the last-page button asks for: the server answers with its last one.
  static constexpr int32_t LastPage = 32767;
  static constexpr int32_t RowHeight = 34;
  static constexpr int32_t SortOrderCount = 6;
  static constexpr int32_t DurationCount = 5;
  static constexpr int32_t HeightExtra = 20;
  static constexpr int32_t PriceColor = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t RefusalColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t SuccessColor = static_cast<int32_t>(0xFFFFF600u);

  explicit MarketWindow(MainScreen* screen, std::vector<std::u16string> extraTabs = {});

  // Builds the market tab, empties the game screen's listings and asks for page 0 and the own
  // listings.
  void Init() override;
  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;
  void RefreshBagItems() override;

  // True for the bag items the market takes.
  static bool CanSell(const Item& item);
  // The selected market tab: 0 the buy list, 1 the own listings.
  int32_t GetMarketTab() const;
  // Points the current list at the buy list (tab 0) or the own listings (tab 1).
  void BindCurrentList();
  // Rebuild the rows of the buy list / the own listings from the game screen's arrays.
  void CreateBuyListViews();
  void CreateMyListingViews();

  // A page of listings for the chosen category and the kept sort order at the current page.
  void RequestListings();
  // A page of listings for the chosen category and the selected sort order; the answer sets the
  // page.
  void RequestListingPage(int32_t page);
  static void RequestMyListings();
  virtual void SendBuy(bool askConfirm, std::shared_ptr<MarketListing> listing);
  void SendAdvertise(bool askConfirm, std::shared_ptr<MarketListing> listing);
  virtual void AdvertiseSelected(bool askConfirm);
  // The sell form's checks, then the listing request.
  void SellChosenItem();
  // The sell item goes back into its bag cell.
  void ReturnSellItem();
  // The listing answer: the item has left the bag for good.
  void OnItemListed();

  // The two lines of a row's time column: "còn" and the time left, or "gần" / "hết giờ" within the
  // last minute.
  static std::vector<std::u16string> RemainingTimeLines(int32_t remainingSeconds);
  int32_t SelectedDurationFee() const;
  int32_t SelectedCategory() const;
  int32_t SelectedSortOrder() const;
  const std::shared_ptr<ScrollView>& CurrentListView() const { return *currentListView; }
  const std::vector<std::shared_ptr<Button>>& CurrentButtons() const { return *currentButtons; }
  const std::shared_ptr<ScrollView>& SellItemSlot() const { return sellItemSlot; }

  static constexpr std::array<int32_t, DurationCount> durationFees{10, 20, 30, 60, 100};

  std::vector<std::shared_ptr<MarketListing>> listings;
  std::vector<std::shared_ptr<MarketListing>> ownListings;
  std::vector<std::shared_ptr<MarketListing>>* currentList = &listings;
  std::shared_ptr<ScrollView> buyListView;
  std::shared_ptr<ScrollView> myListingView;
  std::shared_ptr<ScrollView>* currentListView = &buyListView;
  std::vector<std::shared_ptr<NestedScrollView>> buyButtonViews;
  std::vector<std::shared_ptr<NestedScrollView>> myListingButtonViews;
  std::vector<std::shared_ptr<NestedScrollView>>* currentButtonViews = &buyButtonViews;
  std::vector<std::shared_ptr<Button>> buyButtons;
  std::vector<std::shared_ptr<Button>> myListingButtons;
  std::vector<std::shared_ptr<Button>>* currentButtons = &buyButtons;
  std::shared_ptr<ScrollView> sellItemSlot;
  int32_t selectedListingIndex = -1;
  std::shared_ptr<Item> sellItem;
  std::shared_ptr<TabBar> marketTabs;
  std::array<std::shared_ptr<ComboBox>, 2> comboBoxes;
  std::shared_ptr<CurrencyTextBox> sellPriceInput;
  std::shared_ptr<Button> sellButton;
  std::array<std::shared_ptr<Button>, 4> pageButtons;
  int32_t currentPage = 0;
  int32_t lastClickKind = 0;
  std::shared_ptr<RadioGroup> sortOrderGroup;
  std::vector<std::shared_ptr<RadioButton>> sortOrderButtons;
  // The listing the open confirmation asks about: a later listing answer does not change it.
  std::shared_ptr<MarketListing> pendingBuyListing;
  std::shared_ptr<MarketListing> pendingAdvertListing;

 private:
  void RebuildRows(const std::vector<std::shared_ptr<MarketListing>>& source,
                   std::vector<std::shared_ptr<MarketListing>>& rows, std::shared_ptr<ScrollView>& view,
                   std::vector<std::shared_ptr<NestedScrollView>>& views,
                   std::vector<std::shared_ptr<Button>>& buttons);
  void PaintRows(Graphics& g);
  void PaintSellForm(Graphics& g);
  void AddRowRegions(std::vector<TouchRegion>& regions);
  void ShowListingItem(int32_t row);
  void OnSellSlotClick();
  void Toast(const std::u16string& text, int32_t color);
};

}  // namespace Nuvero::Game
