// Small views over the split and combine windows, on the combine and split view bases, for the
// tests of those bases.
#pragma once

#include <string>

#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/crafting/views/UguiCraftingBViews.h"

namespace Nuvero::Game::Testing {

template <typename TWindow>
class SplitTestView final : public UguiCraftingBSplitView<TWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Split Test"; }
  UguiCraftingBSplitState ReadState(TWindow& window) override { return UguiCraftingBSplitState::Of(window); }
};

template <typename TWindow>
class CombineTestView final : public UguiCraftingBCombineView<TWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Combine Test"; }
  UguiCraftingBCombineState ReadState(TWindow& window) override {
    return UguiCraftingBCombineState::Of(window);
  }
};

}  // namespace Nuvero::Game::Testing
