#include "features/crafting/views/UguiCraftingBState.h"

#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

UguiCraftingBCombineState UguiCraftingBCombineState::Of(const CombineWindow& window) {
  const auto& texts = window.Texts();
  return {window.SlotGrids(),        window.previewItem, &window.materialItems, window.isCombineDone,
          window.resultEffect.get(), &texts.instruction, &texts.chooseHint,     &texts.buttonHint};
}

UguiCraftingBSplitState UguiCraftingBSplitState::Of(const GearSplitWindowBase& window) {
  const auto& texts = window.Texts();
  return {window.SlotGrids(),
          window.sourceItems.empty() ? nullptr : window.sourceItems.front(),
          &window.resultItems,
          window.isSplitDone,
          window.resultEffect.get(),
          &texts.instruction,
          &texts.success,
          &texts.requirement};
}

}  // namespace Nuvero::Game
