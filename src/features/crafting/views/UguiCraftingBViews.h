#pragma once

#include <memory>

#include "features/crafting/views/UguiCraftingBCombinePage.h"
#include "features/crafting/views/UguiCraftingBSplitPage.h"
#include "features/crafting/views/UguiEquipBagTabView.h"

namespace Nuvero::Game {

// The view base of a combine window: the bag and the worn sets, then the combine page, which
// reads the window through the view's ReadState.
template <typename TWindow>
class UguiCraftingBCombineView : public UguiEquipBagTabView<TWindow> {
 public:
  virtual UguiCraftingBCombineState ReadState(TWindow& window) = 0;

 protected:
  void AddTabPages() override {
    UguiEquipBagTabView<TWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<UguiCraftingBCombinePage<TWindow>>(
        [this](TWindow& window) { return ReadState(window); }));
  }
};

// The view base of a split window: the bag and the worn sets, then the split page.
template <typename TWindow>
class UguiCraftingBSplitView : public UguiEquipBagTabView<TWindow> {
 public:
  virtual UguiCraftingBSplitState ReadState(TWindow& window) = 0;

 protected:
  void AddTabPages() override {
    UguiEquipBagTabView<TWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<UguiCraftingBSplitPage<TWindow>>(
        [this](TWindow& window) { return ReadState(window); }));
  }
};

}  // namespace Nuvero::Game
