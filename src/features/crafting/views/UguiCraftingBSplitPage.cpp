/*
 * Draws the work tab of a split window from a state record: a source slot with an arrow, a grid of
 * results, and a line of text that depends on whether the split is done. Build must run first,
 * since Refresh and PaintIslands use its elements unchecked. Refresh places everything for the
 * current contentTop, and PaintIslands paints the slot and grid before the effect. The source grid
 * governs the slot, the arrow and the effect alike, so all three vanish when it is missing.
 */
#include "features/crafting/views/UguiCraftingBSplitPage.h"

#include "data/Caption.h"
#include "features/crafting/views/UguiCraftingAArrow.h"
#include "features/crafting/views/UguiCraftingAEffect.h"
#include "features/crafting/views/UguiCraftingAGrid.h"
#include "features/crafting/views/UguiCraftingBResult.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

using Localization::Caption;
using Result = UguiCraftingBResult;

namespace {

// Looks the label up on each call, so it follows the current caption table. A table too short for
// the index gives an empty label instead of a read past its end.
const std::u16string& SourceLabel() {
  static const std::u16string none;
  const auto& names = Caption::costumeTypeNames;
  return static_cast<size_t>(UguiCraftingBSplitBody::SourceLabelIndex) < names.size()
             ? names[UguiCraftingBSplitBody::SourceLabelIndex]
             : none;
}

}  // namespace

UguiCraftingBSplitBody::UguiCraftingBSplitBody() = default;
UguiCraftingBSplitBody::~UguiCraftingBSplitBody() = default;

// Numbers cells row by row with itemCount as the row stride: with an itemCount of 5, row 2 and
// column 3 give 13. Numbers stay unique only while column is below itemCount.
int32_t UguiCraftingBSplitBody::ResultSelectionIndex(const GridView& grid, int32_t row, int32_t column) {
  return column + row * grid.itemCount;
}

void UguiCraftingBSplitBody::Build(Node* page) {
  const auto left = UguiDraw::AlignLeft;
  instruction = UguiDraw::PlainText(page, "instruction", u"", InstructionX, InstructionY, left, HintColor);
  arrow = UguiCraftingAArrow::Create(page, "arrow", ArrowTransform);
  success = UguiDraw::PlainText(page, "success", u"", StatusX, SuccessY, left, SuccessColor);
  requirement = UguiDraw::PlainText(page, "requirement", u"", StatusX, RequirementY, left, RequirementColor);
  sourceSlot = UguiItemSlot::Create(page, "sourceSlot");
  resultGrid = UguiCraftingAGrid::Create(page, "resultGrid");
  // The window numbers a pressed cell as ResultSelectionIndex does.
  resultGrid->SelectsByItemCount = true;
}

void UguiCraftingBSplitBody::SetResultIsland(std::unique_ptr<UguiWindowIsland> island) {
  resultEffect = std::make_unique<UguiCraftingAEffect>(std::move(island));
}

void UguiCraftingBSplitBody::Refresh(const UguiCraftingBSplitState& state, int32_t contentTop) {
  instruction->SetText(Result::TextOf(state.Instruction));
  instruction->SetPosition(InstructionX, contentTop + InstructionY);
  const GridView* source = Result::GridAt(state.SlotGrids, SourceGridIndex);
  UguiDraw::SetVisible(arrow->Root(), source != nullptr);
  // The arrow follows the source slot sideways but keeps a fixed height below contentTop. The null
  // test must come first, as cx is read from the grid.
  if (source != nullptr) arrow->Place(source->cx - ArrowGap, contentTop + ArrowY);

  // Once the split is done the requirement goes away for good and the success line blinks, so dark
  // ticks show neither. Before that the requirement shows whether or not a source item is present.
  const bool lit = state.SplitDone && UguiCraftingBResult::IsMessageBlinkOn();
  UguiDraw::SetVisible(success->Node(), lit);
  if (lit) {
    success->SetText(Result::TextOf(state.SuccessText));
    success->SetPosition(StatusX, contentTop + SuccessY);
  }
  UguiDraw::SetVisible(requirement->Node(), !state.SplitDone);
  if (!state.SplitDone) {
    requirement->SetText(Result::TextOf(state.RequirementText));
    requirement->SetPosition(StatusX, contentTop + RequirementY);
  }

  sourceSlot->SetVisible(source != nullptr);
  if (source != nullptr) {
    sourceSlot->Set(source->cx, source->cy, state.SourceItem, source->selectedIndex >= 0, SourceLabel());
  }
  resultGrid->Refresh(Result::GridAt(state.SlotGrids, ResultGridIndex), state.ResultItems);
}

void UguiCraftingBSplitBody::PaintIslands(const UiComponent& window, const UguiCraftingBSplitState& state) {
  sourceSlot->PaintIslands();
  resultGrid->PaintIslands();
  // The effect exists only after SetResultIsland, so a body without an island still paints its
  // slot and grid. It is centred on the source slot, not on the result grid.
  if (resultEffect) {
    UguiCraftingBResult::PaintEffect(*resultEffect, window, state.ResultEffect,
                                     Result::GridAt(state.SlotGrids, SourceGridIndex));
  }
}

}  // namespace Nuvero::Game
