#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "features/crafting/views/UguiCraftingBPage.h"
#include "features/crafting/views/UguiCraftingBState.h"

namespace Nuvero::Game {

class UguiCraftingAArrow;
class UguiCraftingAEffect;
class UguiCraftingAGrid;
class UguiItemSlot;
class UguiLabel;
class UguiWindowIsland;

// What the work tab of a split window shows, from its state record: the instruction, the
// mirrored arrow left of the source slot, the source slot, the 20 result cells, and either the
// requirement line or, once split, the blinking success line.
class UguiCraftingBSplitBody {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t SourceGridIndex = 0;
  static constexpr int32_t ResultGridIndex = 2;
  static constexpr int32_t SourceLabelIndex = 0;
  static constexpr int32_t InstructionX = 14;
  static constexpr int32_t InstructionY = 9;
  static constexpr int32_t ArrowIconId = 95;
  static constexpr int32_t ArrowTransform = -360;
  static constexpr int32_t ArrowGap = 40;
  static constexpr int32_t ArrowY = 25;
  static constexpr int32_t StatusX = 149;
  static constexpr int32_t SuccessY = 108;
  static constexpr int32_t RequirementY = 68;
  static constexpr int32_t HintColor = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t SuccessColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t RequirementColor = static_cast<int32_t>(0xFFFF8700u);

  UguiCraftingBSplitBody();
  ~UguiCraftingBSplitBody();

  // The legacy numbering of a pressed result cell: the row stride is the grid's row count.
  static int32_t ResultSelectionIndex(const GridView& grid, int32_t row, int32_t column);

  void Build(Node* page);
  // The island is made after the other elements, so that the effect is drawn over them.
  void SetResultIsland(std::unique_ptr<UguiWindowIsland> island);
  void Refresh(const UguiCraftingBSplitState& state, int32_t contentTop);
  void PaintIslands(const UiComponent& window, const UguiCraftingBSplitState& state);

  UguiLabel& Instruction() const { return *instruction; }
  UguiCraftingAArrow& Arrow() const { return *arrow; }
  UguiLabel& Success() const { return *success; }
  UguiLabel& Requirement() const { return *requirement; }
  UguiItemSlot& SourceSlot() const { return *sourceSlot; }
  UguiCraftingAGrid& ResultGrid() const { return *resultGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *resultEffect; }

 private:
  UguiLabel* instruction = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiLabel* success = nullptr;
  UguiLabel* requirement = nullptr;
  std::unique_ptr<UguiItemSlot> sourceSlot;
  std::unique_ptr<UguiCraftingAGrid> resultGrid;
  std::unique_ptr<UguiCraftingAEffect> resultEffect;
};

// The work tab (tab 0) of a split window's view; the view reads the window into the record.
template <typename TWindow>
class UguiCraftingBSplitPage
    : public UguiCraftingBPage<TWindow, UguiCraftingBSplitBody, UguiCraftingBSplitState> {
 public:
  static constexpr int32_t SplitTabIndex = 0;

  explicit UguiCraftingBSplitPage(typename UguiCraftingBSplitPage::StateReader stateReader)
      : UguiCraftingBPage<TWindow, UguiCraftingBSplitBody, UguiCraftingBSplitState>("split", SplitTabIndex,
                                                                                    std::move(stateReader)) {}
};

}  // namespace Nuvero::Game
