#pragma once

#include <memory>

#include "features/crafting/views/UguiCraftingBCombinePage.h"
#include "features/crafting/views/UguiCraftingBSplitPage.h"
#include "features/crafting/views/UguiEquipBagTabView.h"

namespace Nuvero::Game {

// The view base of a window of the second crafting family: the bag and the worn sets, then its
// work page, which reads the window through the view's ReadState.
template <typename TWindow, template <typename> class TPage, typename TState>
class UguiCraftingBView : public UguiEquipBagTabView<TWindow> {
 public:
  virtual TState ReadState(TWindow& window) = 0;

 protected:
  void AddTabPages() override {
    UguiEquipBagTabView<TWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<TPage<TWindow>>([this](TWindow& window) { return ReadState(window); }));
  }
};

// The view base of a combine window.
template <typename TWindow>
class UguiCraftingBCombineView
    : public UguiCraftingBView<TWindow, UguiCraftingBCombinePage, UguiCraftingBCombineState> {};

// The view base of a split window.
template <typename TWindow>
class UguiCraftingBSplitView
    : public UguiCraftingBView<TWindow, UguiCraftingBSplitPage, UguiCraftingBSplitState> {};

}  // namespace Nuvero::Game
