/*
 * Gathers what a combine or split page shows into one small record, mostly as pointers into the
 * window and its texts. The overloads that take only a window look up its own texts and pass their
 * addresses to the longer ones, which fill the record. A view with other texts calls the longer
 * form directly.
 */
#include "features/crafting/views/UguiCraftingBState.h"

#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

UguiCraftingBCombineState UguiCraftingBCombineState::Of(const CombineWindow& window) {
  const auto& texts = window.Texts();
  return Of(window, &texts.instruction, &texts.chooseHint, &texts.buttonHint);
}

UguiCraftingBCombineState UguiCraftingBCombineState::Of(const CombineWindow& window,
                                                        const std::u16string* instruction,
                                                        const std::u16string* chooseHint,
                                                        const std::u16string* buttonHint) {
  // The values fill the record by position, so they must follow the order in which its fields are
  // declared. The last three share one type, so swapping two of them would still compile and show
  // the wrong line.
  return {window.SlotGrids(),
          window.previewItem,
          &window.materialItems,
          window.isCombineDone,
          window.resultEffect.get(),
          instruction,
          chooseHint,
          buttonHint};
}

UguiCraftingBSplitState UguiCraftingBSplitState::Of(const GearSplitWindowBase& window) {
  const auto& texts = window.Texts();
  return Of(window, &texts.instruction, &texts.success, &texts.requirement);
}

UguiCraftingBSplitState UguiCraftingBSplitState::Of(const GearSplitWindowBase& window,
                                                    const std::u16string* instruction,
                                                    const std::u16string* successText,
                                                    const std::u16string* requirementText) {
  // Calling front() on an empty vector is undefined, so an empty source list becomes a null item.
  return {window.SlotGrids(),
          window.sourceItems.empty() ? nullptr : window.sourceItems.front(),
          &window.resultItems,
          window.isSplitDone,
          window.resultEffect.get(),
          instruction,
          successText,
          requirementText};
}

}  // namespace Nuvero::Game
