#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "features/crafting/views/UguiCraftingBPage.h"
#include "features/crafting/views/UguiCraftingBState.h"

namespace Nuvero::Game {

class UguiCraftingAEffect;
class UguiCraftingAGrid;
class UguiItemSlot;
class UguiLabel;
class UguiWindowIsland;

// What the work tab of a combine window shows, from its state record: the instruction, the
// preview slot, the material grid, and either the blinking success line or the fee and the two
// hints while a preview waits.
class UguiCraftingBCombineBody {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t PreviewGridIndex = 0;
  static constexpr int32_t MaterialGridIndex = 2;
  static constexpr int32_t InstructionX = 14;
  static constexpr int32_t InstructionY = 9;
  static constexpr int32_t StatusX = 149;
  static constexpr int32_t StatusY = 108;
  static constexpr int32_t ChooseHintY = 124;
  static constexpr int32_t ButtonHintY = 140;
  static constexpr int32_t HintColor = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t SuccessColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t FeeColor = static_cast<int32_t>(0xFFFF8700u);
  static constexpr int32_t FeeGoldPerLevel = 6;

  UguiCraftingBCombineBody();
  ~UguiCraftingBCombineBody();

  void Build(Node* page);
  // The island is made after the other elements, so that the effect is drawn over them.
  void SetResultIsland(std::unique_ptr<UguiWindowIsland> island);
  void Refresh(const UguiCraftingBCombineState& state, int32_t contentTop);
  void PaintIslands(const UiComponent& window, const UguiCraftingBCombineState& state);

  UguiLabel& Instruction() const { return *instruction; }
  UguiLabel& Success() const { return *success; }
  UguiLabel& Fee() const { return *fee; }
  UguiLabel& ChooseHint() const { return *chooseHint; }
  UguiLabel& ButtonHint() const { return *buttonHint; }
  UguiItemSlot& PreviewSlot() const { return *previewSlot; }
  UguiCraftingAGrid& MaterialGrid() const { return *materialGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *resultEffect; }
  // How often the fee text was made.
  int32_t FeeCompositions() const { return feeCompositions; }

 private:
  void RefreshStatus(const UguiCraftingBCombineState& state, int32_t contentTop);
  void RefreshFee(int32_t previewLevel);

  UguiLabel* instruction = nullptr;
  UguiLabel* success = nullptr;
  UguiLabel* fee = nullptr;
  UguiLabel* chooseHint = nullptr;
  UguiLabel* buttonHint = nullptr;
  std::unique_ptr<UguiItemSlot> previewSlot;
  std::unique_ptr<UguiCraftingAGrid> materialGrid;
  std::unique_ptr<UguiCraftingAEffect> resultEffect;
  // The fee template and level the fee text was made from.
  std::u16string appliedFeeFormat;
  bool feeApplied = false;
  int32_t appliedFeeLevel = 0;
  int32_t feeCompositions = 0;
};

// The work tab (tab 0) of a combine window's view; the view reads the window into the record.
template <typename TWindow>
class UguiCraftingBCombinePage
    : public UguiCraftingBPage<TWindow, UguiCraftingBCombineBody, UguiCraftingBCombineState> {
 public:
  static constexpr int32_t CombineTabIndex = 0;

  explicit UguiCraftingBCombinePage(typename UguiCraftingBCombinePage::StateReader stateReader)
      : UguiCraftingBPage<TWindow, UguiCraftingBCombineBody, UguiCraftingBCombineState>(
            "combine", CombineTabIndex, std::move(stateReader)) {}
};

}  // namespace Nuvero::Game
