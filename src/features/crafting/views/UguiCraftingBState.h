#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Nuvero::Game {

class CombineWindow;
class CompositeEffect;
class GearSplitWindowBase;
class GridView;
class Item;

// What a combine window shows on its work tab, read from the window each time a page asks. The
// record points into the window: it is read and dropped within one call.
struct UguiCraftingBCombineState {
  // 0 the preview slot, 2 the material grid.
  std::span<const std::shared_ptr<GridView>> SlotGrids;
  std::shared_ptr<Item> PreviewItem;
  const std::vector<std::shared_ptr<Item>>* MaterialItems = nullptr;
  bool CombineDone = false;
  CompositeEffect* ResultEffect = nullptr;
  const std::u16string* Instruction = nullptr;
  const std::u16string* ChooseHint = nullptr;
  const std::u16string* ButtonHint = nullptr;

  // The record of a window of the combine family, with the window's own texts.
  static UguiCraftingBCombineState Of(const CombineWindow& window);
  // The record with the given texts (which must outlive it).
  static UguiCraftingBCombineState Of(const CombineWindow& window, const std::u16string* instruction,
                                      const std::u16string* chooseHint, const std::u16string* buttonHint);
};

// What a split window shows on its work tab; like the combine record, it points into the window.
struct UguiCraftingBSplitState {
  // 0 the source slot, 2 the result grid.
  std::span<const std::shared_ptr<GridView>> SlotGrids;
  std::shared_ptr<Item> SourceItem;
  const std::vector<std::shared_ptr<Item>>* ResultItems = nullptr;
  bool SplitDone = false;
  CompositeEffect* ResultEffect = nullptr;
  const std::u16string* Instruction = nullptr;
  const std::u16string* SuccessText = nullptr;
  const std::u16string* RequirementText = nullptr;

  // The record of a window of the split family, with the window's own texts.
  static UguiCraftingBSplitState Of(const GearSplitWindowBase& window);
  // The record with the given texts (which must outlive it).
  static UguiCraftingBSplitState Of(const GearSplitWindowBase& window, const std::u16string* instruction,
                                    const std::u16string* successText, const std::u16string* requirementText);
};

}  // namespace Nuvero::Game
