#pragma once

#include <memory>
#include <string>

#include "features/items/views/UguiBagTabView.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/views/UguiMarketPage.h"

namespace Nuvero::Game {

// The player market: the market page on the first tab, the bag on the last.
class UguiMarketView : public UguiBagTabView<MarketWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Market"; }

 protected:
  void AddTabPages() override {
    UguiBagTabView<MarketWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<UguiMarketPage>());
  }
};

}  // namespace Nuvero::Game
