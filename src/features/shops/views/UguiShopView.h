#pragma once

#include <memory>
#include <string>

#include "features/items/views/UguiBagTabView.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/views/UguiShopItemsPage.h"

namespace Nuvero::Game {

// The NPC shop: its goods page on the first tab, the bag on the last.
class UguiShopView : public UguiBagTabView<ShopWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Shop"; }

 protected:
  void AddTabPages() override {
    UguiBagTabView<ShopWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<UguiShopItemsPage>());
  }
};

}  // namespace Nuvero::Game
