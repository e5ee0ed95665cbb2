/*
 * Draws the work tab of a combine window from a state record, without touching the window's own
 * fields. Build creates the labels, the preview slot and the material grid, and must come before
 * Refresh or PaintIslands, which use them unchecked. Refresh sets texts, positions and visibility,
 * and PaintIslands then paints the slot, the grid and the result effect. The fee text is cached
 * between refreshes and remade only when its level or template changes.
 */
#include "features/crafting/views/UguiCraftingBCombinePage.h"

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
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

// Defined here and not in the header, which only forward-declares the classes held by unique_ptr;
// destroying them needs their full definitions.
UguiCraftingBCombineBody::UguiCraftingBCombineBody() = default;
UguiCraftingBCombineBody::~UguiCraftingBCombineBody() = default;

void UguiCraftingBCombineBody::Build(Node* page) {
  const auto left = UguiDraw::AlignLeft;
  instruction = UguiDraw::PlainText(page, "instruction", u"", InstructionX, InstructionY, left, HintColor);
  success = UguiDraw::PlainText(page, "success", u"", StatusX, StatusY, left, SuccessColor);
  fee = UguiDraw::PlainText(page, "fee", u"", StatusX, StatusY, left, FeeColor);
  chooseHint = UguiDraw::PlainText(page, "chooseHint", u"", StatusX, ChooseHintY, left, HintColor);
  buttonHint = UguiDraw::PlainText(page, "buttonHint", u"", StatusX, ButtonHintY, left, HintColor);
  previewSlot = UguiItemSlot::Create(page, "previewSlot");
  materialGrid = UguiCraftingAGrid::Create(page, "materialGrid");
  // A rebuilt page has a new, empty fee label, so the cache is dropped; otherwise an unchanged
  // level would make RefreshFee return early and leave the label blank.
  appliedFeeFormat.clear();
  feeApplied = false;
}

void UguiCraftingBCombineBody::SetResultIsland(std::unique_ptr<UguiWindowIsland> island) {
  resultEffect = std::make_unique<UguiCraftingAEffect>(std::move(island));
}

// Label offsets are relative to the content area, so contentTop is added on each refresh: with a
// contentTop of 50 the instruction lies at y 59. The preview slot takes its grid's cx and cy as
// they are.
void UguiCraftingBCombineBody::Refresh(const UguiCraftingBCombineState& state, int32_t contentTop) {
  instruction->SetText(Result::TextOf(state.Instruction));
  instruction->SetPosition(InstructionX, contentTop + InstructionY);
  RefreshStatus(state, contentTop);
  if (const GridView* preview = Result::GridAt(state.SlotGrids, PreviewGridIndex)) {
    previewSlot->SetVisible(true);
    previewSlot->Set(preview->cx, preview->cy, state.PreviewItem, preview->selectedIndex >= 0,
                     Caption::preview);
  } else {
    previewSlot->SetVisible(false);
  }
  materialGrid->Refresh(Result::GridAt(state.SlotGrids, MaterialGridIndex), state.MaterialItems);
}

// The success line and the fee share one position, so at most one may show. A finished combine
// shows only the success line, and nothing in its dark ticks; an unfinished one shows the fee and
// hints only while a preview item exists.
void UguiCraftingBCombineBody::RefreshStatus(const UguiCraftingBCombineState& state, int32_t contentTop) {
  const bool done = state.CombineDone;
  const bool shown = done && UguiCraftingBResult::IsMessageBlinkOn();
  UguiDraw::SetVisible(success->Node(), shown);
  if (shown) {
    success->SetText(Caption::combinedSuccessfully);
    success->SetPosition(StatusX, contentTop + StatusY);
  }
  const bool pending = !done && state.PreviewItem != nullptr;
  UguiDraw::SetVisible(fee->Node(), pending);
  UguiDraw::SetVisible(chooseHint->Node(), pending);
  UguiDraw::SetVisible(buttonHint->Node(), pending);
  // Past this point the preview item is known to be non-null, which the read of its level relies
  // on.
  if (!pending) return;
  RefreshFee(state.PreviewItem->level);
  fee->SetPosition(StatusX, contentTop + StatusY);
  chooseHint->SetText(Result::TextOf(state.ChooseHint));
  chooseHint->SetPosition(StatusX, contentTop + ChooseHintY);
  buttonHint->SetText(Result::TextOf(state.ButtonHint));
  buttonHint->SetPosition(StatusX, contentTop + ButtonHintY);
}

void UguiCraftingBCombineBody::RefreshFee(int32_t previewLevel) {
  // The template is compared as well as the level, so a changed caption also remakes the text. The
  // flag covers the first call, when the stored level of 0 could match by chance.
  if (feeApplied && previewLevel == appliedFeeLevel && appliedFeeFormat == Caption::feeGoldFormat) return;
  feeApplied = true;
  appliedFeeFormat = Caption::feeGoldFormat;
  appliedFeeLevel = previewLevel;
  std::u16string gold;
  // Widened before multiplying so that a large level cannot overflow 32 bits; level 30 gives 180.
  TextUtils::AppendDecimal(gold, static_cast<int64_t>(previewLevel) * FeeGoldPerLevel);
  fee->SetText(Utils::ReplaceAll(Caption::feeGoldFormat, gold));
  ++feeCompositions;
}

void UguiCraftingBCombineBody::PaintIslands(const UiComponent& window,
                                            const UguiCraftingBCombineState& state) {
  previewSlot->PaintIslands();
  materialGrid->PaintIslands();
  if (resultEffect) {
    UguiCraftingBResult::PaintEffect(*resultEffect, window, state.ResultEffect,
                                     Result::GridAt(state.SlotGrids, PreviewGridIndex));
  }
}

}  // namespace Nuvero::Game
