#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shops/LockedSilverTradeWindow.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiPanelFrame;
class UguiRichText;
class UguiScrollArea;

// The locked-silver exchange: the titled frame, the column headers on their panel and one row per
// open order in the window's list. Rows are made as the list grows and only hidden when it shrinks.
class UguiLockedSilverTradeView : public UguiWindowView<LockedSilverTradeWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t HeaderPanelX = 4;
  static constexpr int32_t HeaderPanelHeight = 28;
  static constexpr int32_t HeaderPanelFillIconId = 4;
  static constexpr int32_t HeaderPanelCornerIconId = 55;
  static constexpr int32_t HeaderPanelEdgeIconId = 56;
  static constexpr int32_t HeaderOffsetY = 13;
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t OrderHeaderX = 19;
  static constexpr int32_t SellerHeaderX = 59;
  static constexpr int32_t AmountHeaderX = 129;
  static constexpr int32_t RateHeaderX = 209;
  static constexpr int32_t OrderColumnX = 24;
  static constexpr int32_t SellerColumnX = 74;
  static constexpr int32_t AmountColumnX = 154;
  static constexpr int32_t RateColumnX = 229;
  static constexpr int32_t RowTextY = 7;
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);

  // One order: its number in the list, the seller, the amount and the rate per gold, in plain
  // labels centred on their columns as the window centres them.
  class OrderRow {
   public:
    OrderRow(Node* parent, int32_t index);
    void SetVisible(bool visible);
    void Refresh(const SilverTradeOrder& order, int32_t y);

    Node* Root() const { return root; }
    UguiLabel* Order() const { return order; }
    UguiLabel* Seller() const { return seller; }
    UguiLabel* Amount() const { return amount; }
    UguiLabel* Rate() const { return rate; }
    // How many times the amount and rate texts were written.
    int32_t ValueWrites() const { return valueWrites; }

   private:
    Node* root;
    UguiLabel* order;
    UguiLabel* seller;
    UguiLabel* amount;
    UguiLabel* rate;
    int32_t appliedAmount = INT_MIN;
    int32_t appliedRate = INT_MIN;
    std::u16string appliedSuffix;
    int32_t valueWrites = 0;
  };

  UguiLockedSilverTradeView();
  ~UguiLockedSilverTradeView() override;

  std::string ViewName() const override { return "Nuvero Locked Silver Trade"; }

  const std::vector<std::unique_ptr<OrderRow>>& Rows() const { return rows; }
  UguiPanelFrame* HeaderPanel() const { return headerPanel.get(); }
  Node* Headers() const { return headers; }
  UguiScrollArea* OrderArea() const { return orderArea.get(); }

 protected:
  void RefreshFrame(LockedSilverTradeWindow& window) override;
  void BuildContent(Node* content) override;
  void RefreshContent(LockedSilverTradeWindow& window) override;

 private:
  std::vector<std::unique_ptr<OrderRow>> rows;
  std::unique_ptr<UguiPanelFrame> headerPanel;
  Node* headers = nullptr;
  std::unique_ptr<UguiScrollArea> orderArea;
};

}  // namespace Nuvero::Game
