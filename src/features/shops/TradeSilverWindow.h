#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/shops/AmountDialogWindow.h"

namespace Nuvero::Game {

class TradeWindow;

// Moves silver from the player's purse into the trade offer.
class TradeSilverWindow : public AmountDialogWindow {
 public:
  static constexpr int32_t ConfirmAction = 1001;
  static constexpr int32_t CancelAction = 1002;
  static constexpr int32_t AmountMaxLength = 9;

  TradeSilverWindow(MainScreen* ownerScreen, TradeWindow* trade);

  std::vector<PromptLine> PromptLines() const override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // The transfer of the box's amount; false (with its red toast) when refused.
  bool Transfer();

  // The trade it fills; a trade that left the stack takes no more silver.
  std::weak_ptr<TradeWindow> tradeWindow;
};

}  // namespace Nuvero::Game
