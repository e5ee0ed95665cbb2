#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/MarketListing.h"
#include "features/shops/AmountDialogWindow.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class ComboBox;
class Message;
class ScrollView;

// The locked-silver exchange: the players' open orders of locked silver for gold, with the buttons
// that post a sell order, buy and cancel the own order. The server keeps the orders and does the
// matching; each of its lists replaces the one shown.
class LockedSilverTradeWindow : public FeatureWindow {
 public:
  static constexpr int32_t SellAction = 100;
  static constexpr int32_t BuyAction = 101;
  static constexpr int32_t CancelAction = 102;
  static constexpr int32_t ListAction = 1003;
  static constexpr int32_t Width = 300;
  static constexpr int32_t Height = 220;
  static constexpr int32_t RowHeight = 18;
  static constexpr int32_t ListHeight = 126;
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFF5AB9B4u);

  LockedSilverTradeWindow(MainScreen* ownerScreen, Message& msg);

  // The order list: own order open, a signed count (none when 0 or less), then the orders (name,
  // silver, rate, one more value). An order cut short ends the reading; the orders before it stay.
  void ReadOrders(Message& msg);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  const std::vector<SilverTradeOrder>& Orders() const { return orders; }
  const std::shared_ptr<ScrollView>& OrderListView() const { return orderListView; }

  bool hasOwnOrder = false;
  std::shared_ptr<ScrollView> orderListView;
  std::vector<SilverTradeOrder> orders;
  std::shared_ptr<Button> sellButton;
  std::shared_ptr<Button> buyButton;
  std::shared_ptr<Button> cancelButton;
};

// Spends gold on the sell orders: an even amount of gold; the server matches it.
class LockedSilverBuyWindow : public AmountDialogWindow {
 public:
  static constexpr int32_t AgreeAction = 100;

  explicit LockedSilverBuyWindow(MainScreen* ownerScreen);

  std::vector<PromptLine> PromptLines() const override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // Sends the order for the box's gold; false (with its red toast) for an amount below 1 or odd.
  bool SendOrder();
};

// Posts a sell order: locked silver per gold and a batch of 100 to 500 gold, of which the seller
// receives half.
class LockedSilverSellWindow : public AmountDialogWindow {
 public:
  static constexpr int32_t AgreeAction = 100;
  static constexpr int32_t GoldPerBatch = 100;
  static constexpr int32_t GoldReceivedPerBatch = 50;

  explicit LockedSilverSellWindow(MainScreen* ownerScreen);

  std::vector<PromptLine> PromptLines() const override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // Sends the order; false (with its red toast) for a price below 1 or past the request's int.
  bool SendOrder();

  int64_t PriceValue() const { return AmountValue(); }
  int32_t GoldAmountIndex() const;
  int32_t GoldAmount() const { return GoldPerBatch * (GoldAmountIndex() + 1); }
  int64_t ConsumedLockedSilver() const { return PriceValue() * GoldAmount(); }
  int32_t ReceivedGold() const { return GoldReceivedPerBatch * (GoldAmountIndex() + 1); }

  std::shared_ptr<ComboBox> goldAmountCombo;
};

}  // namespace Nuvero::Game
