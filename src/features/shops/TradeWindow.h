#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

// The trade with another player: the own offer slots beside the bag.
class TradeWindow : public BagTabWindow {
 public:
  static constexpr int32_t OfferOpen = 0;
  static constexpr int32_t OwnOfferSide = 1;

  explicit TradeWindow(MainScreen* screen, std::vector<std::u16string> extraTabs = {})
      : BagTabWindow(screen, std::move(extraTabs)) {}
  // The trade the server opens with the partner's name.
  TradeWindow(MainScreen* screen, std::u16string partner)
      : BagTabWindow(screen, {}), partnerName(std::move(partner)) {}

  int32_t GetCurrentTab() const { return GetSelectedTab(); }
  // Every way off the stack gives the offered items back to their bag cells and cancels the trade
  // on the server (which sets the silver).
  void OnClose() override;

  std::u16string partnerName;
  std::vector<std::shared_ptr<Item>> myOfferItems;
  int32_t myTradeState = OfferOpen;
  int32_t selectedOfferSide = 0;
};

}  // namespace Nuvero::Game
