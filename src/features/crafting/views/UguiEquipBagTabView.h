#pragma once

#include <memory>

#include "features/crafting/views/UguiEquipmentTabPage.h"
#include "features/items/views/UguiBagTabView.h"

namespace Nuvero::Game {

// The view base of every equipment bag-tab window: the bag page, then the equipment page of
// tab 1; a derived view adds its crafting page after them.
template <typename TWindow>
class UguiEquipBagTabView : public UguiBagTabView<TWindow> {
 protected:
  void AddTabPages() override {
    UguiBagTabView<TWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<UguiEquipmentTabPage<TWindow>>());
  }
};

}  // namespace Nuvero::Game
