#pragma once

#include <memory>
#include <string>

#include "features/items/views/UguiBagTabView.h"
#include "features/shops/TradeWindow.h"
#include "features/shops/views/UguiTradePage.h"

namespace Nuvero::Game {

// The trade with another player: the two offers on the first tab, the bag on the last.
class UguiTradeView : public UguiBagTabView<TradeWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Trade"; }

 protected:
  void AddTabPages() override {
    UguiBagTabView<TradeWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<UguiTradePage>());
  }
};

}  // namespace Nuvero::Game
